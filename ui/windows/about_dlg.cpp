/*
 * Ties the About box to its template, adding no behaviour.
 */
#include "ui/windows/about_dlg.h"

#include "ui/resources/resource_ids.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
