/*
 * Puts one per-character rule in front of a line edit by two routes that share the rule's function
 * pointer: an event filter judges single key presses, and a validator rewrites the edit's whole
 * text. Text that the filter lets through or inserts still meets the validator, so a rule must
 * give its own output back unchanged.
 */
#include "ui/palette/edit_char_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kol {

namespace {

// Filters the characters of key presses on one edit.
class EditKeyFilter : public QObject {
public:
    EditKeyFilter(EditCharRule rule, QLineEdit* edit) : QObject(edit), rule_(rule), edit_(edit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != edit_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl and Meta combinations are shortcuts (copy, paste, select all), not typing.
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        const QString typed = key->text();
        if (typed.isEmpty() || !typed.front().isPrint())
            return false;
        const QString kept = ApplyEditCharRule(rule_, typed);
        if (kept == typed)
            return false;
        // The mapped text goes in at the caret, and the press is then swallowed so that the raw
        // character is not typed as well.
        if (!kept.isEmpty())
            edit_->insert(kept);
        return true;
    }

private:
    EditCharRule rule_;
    QLineEdit* edit_;
};

} // namespace

QString ApplyEditCharRule(EditCharRule rule, const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (const std::optional<QChar> mapped = rule(c))
            kept.append(*mapped);
    }
    return kept;
}

void InstallEditCharRule(QLineEdit* edit, EditCharRule rule)
{
    // Both objects are children of the edit and are deleted with it.
    edit->installEventFilter(new EditKeyFilter(rule, edit));
    edit->setValidator(new EditCharValidator(rule, edit));
}

EditCharValidator::EditCharValidator(EditCharRule rule, QObject* parent)
    : QValidator(parent), rule_(rule)
{
}

QValidator::State EditCharValidator::validate(QString& input, int& pos) const
{
    QString kept;
    kept.reserve(input.size());
    int keptBeforeCaret = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const std::optional<QChar> mapped = rule_(input[i]);
        if (!mapped)
            continue;
        kept.append(*mapped);
        // With a rule that drops '-', "1-2" with the caret at 2 becomes "12" with the caret at 1.
        if (i < pos)
            ++keptBeforeCaret;
    }
    input = kept;
    pos = keptBeforeCaret;
    return Acceptable;
}

} // namespace kol
