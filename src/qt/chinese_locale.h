#pragma once

class QCoreApplication;

namespace quvolo::qt {

// Every text of the program is Chinese, so the toolkit's own texts (the buttons of message
// boxes, file dialogs, context menus) must be too, whatever the system's locale. Makes Chinese
// the default locale and installs the toolkit's Chinese translations; false when they are not
// installed on this machine.
bool use_chinese_locale(QCoreApplication& application);

}  // namespace quvolo::qt
