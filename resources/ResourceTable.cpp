/*
 * Passes each table's definition to its registry during the table's construction.
 */
#include "resources/ResourceTable.h"

DialogTable::DialogTable(const DialogDefinition& definition)
{
    DialogResources::Register(definition);
}

MenuTable::MenuTable(const MenuDefinition& definition)
{
    MenuResources::Register(definition);
}
