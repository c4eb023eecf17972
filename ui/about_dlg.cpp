/*
 * Builds the About box from its resource template, adding nothing itself.
 */
#include "ui/about_dlg.h"

#include "res/resource.h"

namespace tolmira::ui {

CAboutDlg::CAboutDlg(QWidget* owner) : TemplateDialog(res::IDD_ABOUTBOX, owner) {}

}  // namespace tolmira::ui
