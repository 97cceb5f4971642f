/*
 * Builds the RegisterStore over the given context, raising an error when it has no database;
 * without a Form4 the certificates folder stays empty.
 */
#include "editor/positions/ProgramStore.h"

#include "core/admin/Unit4.h"
#include "core/register/RegisterContext.h"
#include "platform/base/Error.h"

namespace positions {

RegisterStore ProgramStore(const reg::RegisterContext &context, std::function<void()> step)
{
    if (!context.Db)
        throw platform::Error(QStringLiteral("Baza de date nu este deschisa."));
    // The store refers to context without copying it, so the context must outlive the store.
    return RegisterStore{context, registerYears(), Form4 ? Form4->Options().certificatesFolder : QString(),
                         std::move(step)};
}

} // namespace positions
