#include "ui/windows/name_choice_menu.h"

#include "ui/widgets/design_font.h"

#include <QActionGroup>

#include <algorithm>

namespace kol {
namespace {

// The order of ChildrenWithPictures: by the characters in any letter case.
bool ComesBefore(const QString& a, const QString& b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

} // namespace

NameChoiceMenu::NameChoiceMenu(QStringList names, const QString& current, QWidget* parent,
                               const std::function<QString(const QString& folder)>& shownName)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("nameChoice"));
    // As large as the name on the top bar.
    setFont(DesignFont(DesignFamily::MsSansSerif, 17, FontWeight::Bold));
    if (!current.isEmpty() && !names.contains(current))
        names.insert(std::lower_bound(names.begin(), names.end(), current, ComesBefore), current);
    auto* group = new QActionGroup(this);
    for (const QString& name : names) {
        // A name is shown as it is: "&" is no shortcut mark in a child's name.
        QString shown = shownName ? shownName(name) : name;
        QAction* item = addAction(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setCheckable(true);
        item->setChecked(name == current);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, name] { emit nameChosen(name); });
    }
    addSeparator();
    newName_ = addAction(tr("Новое имя..."));
    connect(newName_, &QAction::triggered, this, &NameChoiceMenu::newNameAsked);
}

} // namespace kol
