#pragma once

#include "platform/sql/Database.h"

#include <type_traits>
#include <utility>

namespace positions {

// Runs an action of many statements as one transaction of the database: all of it lands, or,
// when a statement or anything else fails, none of it. Inside a caller's transaction it joins it.
template <class Action>
auto asWholeAction(sql::Database &db, Action &&action)
{
    sql::Transaction transaction(db);
    if constexpr (std::is_void_v<decltype(std::forward<Action>(action)())>) {
        std::forward<Action>(action)();
        transaction.commit();
    } else {
        auto result = std::forward<Action>(action)();
        transaction.commit();
        return result;
    }
}

} // namespace positions
