#pragma once

#include "platform/sql/Database.h"

#include <type_traits>
#include <utility>

namespace positions {

// Runs an action of many statements as one unit on the database.
template <class Action>
auto asWholeAction(sql::Database &db, Action &&action)
{
    sql::Batch batch(db);
    return std::forward<Action>(action)();
}

} // namespace positions
