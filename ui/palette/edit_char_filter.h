#pragma once

#include <QChar>
#include <QValidator>

#include <optional>

class QLineEdit;

namespace kol {

// A rule for one typed or pasted character: the character to put in its place, or none
// to drop it.
using EditCharRule = std::optional<QChar> (*)(QChar);

// Keeps only what the rule accepts, mapped by it.
QString ApplyEditCharRule(EditCharRule rule, const QString& text);

// Gives an edit a character rule. Typed characters pass through a key handler, which
// drops or maps them before the edit sees them (Backspace, Delete, the arrows and the
// Ctrl shortcuts are not characters and work as usual). Pasted or dropped text does not
// come through the keys, so a validator applies the same rule to the edit's whole text:
// rejected characters are removed and the others mapped, with the caret kept in place.
void InstallEditCharRule(QLineEdit* edit, EditCharRule rule);

// The validator part of InstallEditCharRule.
class EditCharValidator : public QValidator {
    Q_OBJECT
public:
    EditCharValidator(EditCharRule rule, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    EditCharRule rule_;
};

} // namespace kol
