#pragma once

#include <QString>

namespace kol {

// The child who colours. The folder holds the child's coloured pictures,
// directly inside the program folder (an empty name: the program folder
// itself), and is the name sys.ini keeps; the shown name is what the top bar
// shows. For a name a child typed the two are one text; the guest's shown
// name is a word of the program's, which its folder's name need not follow.
struct User {
    QString folder;
    QString shownName;

    bool operator==(const User&) const = default;
};

// The user of a first start: the folder "Гость" in every language, shown
// as the program's word for a guest in the language of the texts.
User GuestUser();

// The user of a name typed, once it is known to name a folder.
User NamedUser(const QString& name);

// The folder a name typed into the name edit stands for: the guest's folder
// for the guest's shown word (which the edit starts with), so that Enter on
// the guest's name in any language keeps the guest's folder; else the name.
QString FolderOfTypedName(const QString& typed);

// The user of a name sys.ini keeps: the guest for the guest's folder, else
// the child of that name.
User StoredUser(const QString& folder);

} // namespace kol
