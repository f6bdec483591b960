/*
 * Builds the shared progress window on first request and keeps a plain pointer to it, which the
 * destructor clears so that the next request builds a new one.
 */
#include "Vantaframe/Source/Objects/Dialogs/Base_ProgressDialog.h"

#include "Vantaframe/Source/ItemFactory.h"

namespace Tavon::Ardenix::Framework {

ProgressDialog* ProgressDialog::mpInstance = nullptr;

ProgressDialog::~ProgressDialog()
{
    // The end of any other instance leaves the shared one in place.
    if (mpInstance == this)
        mpInstance = nullptr;
}

ProgressDialog* ProgressDialog::instance()
{
    if (!mpInstance) {
        AttributeMap noAttributes;
        mpInstance = dynamic_cast<ProgressDialog*>(
            ItemFactory::instance()->construct("progress-dialog", nullptr, noAttributes, false));
    }
    return mpInstance;
}

} // namespace Tavon::Ardenix::Framework
