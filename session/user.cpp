#include "session/user.h"

#include "files/settings.h"

namespace kol {

User GuestUser()
{
    return {kGuestUserName, kGuestUserName};
}

User NamedUser(const QString& name)
{
    return {name, name};
}

User StoredUser(const QString& folder)
{
    return folder == kGuestUserName ? GuestUser() : NamedUser(folder);
}

} // namespace kol
