// The user name: its label, the edit box and the change of user.
#include "click_label.h"
#include "main_window.h"

#include <QLineEdit>

namespace kol {

void TForm1::Image3Click()
{
    CancelNameEdit();
}

}  // namespace kol
