/*
 * Keeps the whole session inside one modal dialog on InitInstance's stack.
 */
#include "database/Application.h"

#include "database/StartDialog.h"

bool Application::InitInstance()
{
    StartDialog dialog;
    dialog.DoModal();
    return false;
}
