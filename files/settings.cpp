/*
 * Reads the program's settings from an IniFile into two structures and writes them back. Both read
 * functions go through SettingsReader, which replaces a missing or malformed number by its
 * default, and InRange then replaces numbers outside their limits. StoreSettings changes only the
 * IniFile in memory; WriteSettingsFile puts loading, storing and saving in order around it.
 * Sections and keys must be spelled alike in the reading and the storing code, or a value will not
 * come back.
 */
#include "files/settings.h"

#include "files/user_name.h"

#include <QCoreApplication>

#include <algorithm>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class SettingsTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::Settings)
};

const QString kColourSection = QStringLiteral("COLOR");
const QString kModeSection = QStringLiteral("MODE");
const QString kFileSection = QStringLiteral("FILE");
const QString kWindowSection = QStringLiteral("WINDOW");
const QString kInterfaceSection = QStringLiteral("INTERFACE");

// Circles count from 0 in the code and from 1 in the file: circle 0 has the key "C1" and the hint
// key "C1_hint".
QString CircleKey(int circle)
{
    return QStringLiteral("C%1").arg(circle + 1);
}

QString HintKey(int circle)
{
    return QStringLiteral("C%1_hint").arg(circle + 1);
}

// Reads keys one by one, collecting the messages of values that are not
// whole numbers; such a key takes its default.
class SettingsReader {
public:
    SettingsReader(const IniFile& ini, QStringList* errors) : ini_(ini), errors_(errors) {}

    QString Text(const QString& section, const QString& key, const QString& defaultValue) const
    {
        return ini_.value(section, key, defaultValue);
    }

    int Number(const QString& section, const QString& key, int defaultValue) const
    {
        // The default takes the same way as a stored text, so a missing key parses without a
        // message. Spaces around the number are accepted; "12a" or a number too large for int is
        // not, and leads to the message and the default.
        const QString text = Text(section, key, QString::number(defaultValue));
        bool whole = false;
        const int number = text.trimmed().toInt(&whole, 10);
        if (whole)
            return number;
        if (errors_)
            errors_->append(
                SettingsTexts::tr("«%1» не является целым числом (ключ %2 в разделе [%3] "
                                  "файла настроек); взято значение %4")
                    .arg(text, key, section)
                    .arg(defaultValue));
        return defaultValue;
    }

    // Switches the original compares as text.
    bool TextIs(const QString& section, const QString& key, const QString& defaultValue,
                const QString& expected) const
    {
        // The comparison is exact, with no trimming or number parsing: "01" does not equal "1".
        return Text(section, key, defaultValue) == expected;
    }

private:
    // Held by reference, so the IniFile must outlive the reader; the read functions use it only as
    // a local.
    const IniFile& ini_;
    // May be null: the messages are then dropped, and the defaults apply all the same.
    QStringList* errors_;
};

// A value outside the limits is not moved to the nearer one but replaced by fallback: a pencil
// width position of 0 or of kWidthListEntries + 1 both become 1.
int InRange(int value, int low, int high, int fallback)
{
    return value >= low && value <= high ? value : fallback;
}

// The stored name as the edit would take it. A control character anywhere in
// it, even at an end that the edit would trim, means the file was not
// written by us: a NUL or a line break can hide where the name really ends.
QString UserNameFromSettings(const QString& stored)
{
    if (std::any_of(stored.begin(), stored.end(), IsControlCharacter))
        return kGuestUserName;
    // A name that ChooseUserName does not accept becomes the guest name without a message, as the
    // reader's error list is not passed here.
    const UserNameChoice choice = ChooseUserName(stored);
    return choice.accepted ? choice.name : kGuestUserName;
}

} // namespace

QString ReadInterfaceLanguage(const IniFile& ini)
{
    // A missing key gives an empty text, which the caller must take as no language chosen.
    return ini.value(kInterfaceSection, QStringLiteral("Language"), QString()).trimmed();
}

FirstReadSettings ReadFirstSettings(const IniFile& ini, int pictureCount, QStringList* errors)
{
    const SettingsReader read(ini, errors);
    FirstReadSettings s;
    // The mask keeps only the bits of kWhite, so a stored number with other bits set is cut down
    // without a message; -1, with every bit set, becomes kWhite.
    for (int i = 0; i < kPaletteCircles; ++i)
        s.circleColours[i] = static_cast<Colour>(read.Number(kColourSection, CircleKey(i),
                                                             static_cast<int>(kWhite))) &
                             kWhite;
    for (int i = 0; i < kPaletteCircles; ++i)
        s.circleHints[i] = read.Text(kColourSection, HintKey(i), kDefaultCircleHint);
    s.pencilWidthPosition = InRange(read.Number(kModeSection, QStringLiteral("PencilWidth"), 1), 1,
                                    kWidthListEntries, 1);
    s.rubberWidthPosition = InRange(read.Number(kModeSection, QStringLiteral("RubberWidth"), 1), 1,
                                    kWidthListEntries, 1);
    // On only for exactly "1" or a missing key; any other text, even "2", switches it off.
    s.colourIndicator = read.TextIs(kModeSection, QStringLiteral("NColorFill"), QStringLiteral("1"),
                                    QStringLiteral("1"));
    s.currentFile = read.Text(kFileSection, QStringLiteral("File"), QString());
    // The index counts from 0. With pictureCount 0 the upper limit is -1, no value passes, and the
    // result is 0, so the caller still has to check that a picture exists.
    s.pictureIndex =
        InRange(read.Number(kFileSection, QStringLiteral("Nfile"), 0), 0, pictureCount - 1, 0);
    s.userName =
        UserNameFromSettings(read.Text(kWindowSection, QStringLiteral("Name"), kGuestUserName));
    s.windowState = InRange(read.Number(kWindowSection, QStringLiteral("State"), 0), 0, 2, 0);
    return s;
}

SecondReadSettings ReadSecondSettings(const IniFile& ini, QStringList* errors)
{
    const SettingsReader read(ini, errors);
    SecondReadSettings s;
    // Read as a number, unlike the two switches below: "yes" gives a message and counts as 0, so
    // the panel stays hidden.
    s.promptVisible = read.Number(kWindowSection, QStringLiteral("PanelPromptVisible"), 0) != 0;
    // The position has no range check, so negative or very large values reach the caller as
    // stored.
    s.promptLeft = read.Number(kWindowSection, QStringLiteral("PanelPromptLeft"), 12);
    s.promptTop = read.Number(kWindowSection, QStringLiteral("PanelPromptTop"), 12);
    // The opposite rule to NColorFill: only "0" or a missing key means off, and any other text
    // means on. MenuHide follows the same rule.
    s.fullScreen = !read.TextIs(kWindowSection, QStringLiteral("FullScreen"), QStringLiteral("0"),
                                QStringLiteral("0"));
    s.menuLocked = !read.TextIs(kModeSection, QStringLiteral("MenuHide"), QStringLiteral("0"),
                                QStringLiteral("0"));
    return s;
}

void StoreSettings(IniFile& ini, const AllSettings& settings, QStringList* errors)
{
    const FirstReadSettings& first = settings.first;
    const SecondReadSettings& second = settings.second;
    // A value that cannot be set adds its message and the remaining keys are still stored, so one
    // bad text does not cost the other settings.
    const auto set = [&](const QString& section, const QString& key, const QString& value) {
        QString error;
        if (!ini.setValue(section, key, value, &error) && errors)
            errors->append(error);
    };
    const auto number = [](int value) { return QString::number(value); };
    // Writes exactly the "1" and "0" that TextIs compares with when the switches are read.
    const auto flag = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };

    set(kFileSection, QStringLiteral("File"), first.currentFile);
    set(kFileSection, QStringLiteral("Nfile"), number(first.pictureIndex));
    // Colours are written as decimal numbers, the form that Number parses.
    for (int i = 0; i < kPaletteCircles; ++i)
        set(kColourSection, CircleKey(i), number(static_cast<int>(first.circleColours[i])));
    for (int i = 0; i < kPaletteCircles; ++i)
        set(kColourSection, HintKey(i), first.circleHints[i]);
    set(kWindowSection, QStringLiteral("State"), number(first.windowState));
    set(kWindowSection, QStringLiteral("Name"), first.userName);
    set(kWindowSection, QStringLiteral("FullScreen"), flag(second.fullScreen));
    set(kWindowSection, QStringLiteral("PanelPromptVisible"), flag(second.promptVisible));
    set(kWindowSection, QStringLiteral("PanelPromptLeft"), number(second.promptLeft));
    set(kWindowSection, QStringLiteral("PanelPromptTop"), number(second.promptTop));
    set(kModeSection, QStringLiteral("PencilWidth"), number(first.pencilWidthPosition));
    set(kModeSection, QStringLiteral("RubberWidth"), number(first.rubberWidthPosition));
    set(kModeSection, QStringLiteral("NColorFill"), flag(first.colourIndicator));
    set(kModeSection, QStringLiteral("MenuHide"), flag(second.menuLocked));
}

bool WriteSettingsFile(const QString& path, const AllSettings& settings, QStringList* errors)
{
    QString error;
    // The values are set over what was loaded, not into a fresh IniFile, because the file also
    // holds keys that StoreSettings does not write, such as Language. If loading fails, nothing is
    // saved.
    std::optional<IniFile> ini = IniFile::Load(path, &error);
    if (!ini) {
        if (errors)
            errors->append(error);
        return false;
    }
    // A value refused here leaves its message in errors but does not stop the save. The function
    // can therefore return true with messages in the list; false means that loading or saving
    // failed.
    StoreSettings(*ini, settings, errors);
    if (!ini->save(path, &error)) {
        if (errors)
            errors->append(error);
        return false;
    }
    return true;
}

} // namespace kol
