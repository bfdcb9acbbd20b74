/*
 * Turns typed and stored names into a user, telling the guest apart from the named children.
 */
#include "session/user.h"

#include "files/settings.h"

#include <QCoreApplication>

namespace kol {

User GuestUser()
{
    return {kGuestUserName, QCoreApplication::translate("kol::User", "Гость")};
}

User NamedUser(const QString& name)
{
    return {name, name};
}

QString FolderOfTypedName(const QString& typed)
{
    const User guest = GuestUser();
    // Trimming serves the comparison alone: any other name is returned with its spaces.
    return typed.trimmed() == guest.shownName ? guest.folder : typed;
}

User StoredUser(const QString& folder)
{
    return folder == kGuestUserName ? GuestUser() : NamedUser(folder);
}

} // namespace kol
