/*
 * Turns the shared help window definition into a table at startup.
 */
#include "resources/ResourceTable.h"
#include "resources/kiyoview/HelpDialogDefinition.h"

namespace {

const DialogTable kHelpDialog(Kiyoview::HelpDialogDefinition());

}  // namespace
