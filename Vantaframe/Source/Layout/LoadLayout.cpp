/*
 * Keeps a loaded object and its node in step: open() and close() change the visibility of both.
 */
#include "Vantaframe/Source/Layout/LoadLayout.h"

#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

using namespace LayoutSupport;

LoadLayout::LoadLayout(Object* object)
{
    mpObject = object;
}

LoadLayout::~LoadLayout()
{
    deleteIfDetached(mpObject);
}

IFrameworkObject* LoadLayout::getFrameworkObject() const
{
    return mpObject;
}

bool LoadLayout::isOpen() const
{
    return isVisible() && mpObject && mpObject->isVisible();
}

void LoadLayout::open()
{
    setVisibility(ObjectVisibility::Visible);
    showOrHide(mpObject, true);
}

void LoadLayout::close()
{
    // isOpen() also guarantees the object that hide() needs below. A node whose object is already
    // hidden keeps its own visibility unchanged.
    if (!isOpen())
        return;
    setVisibility(ObjectVisibility::Invisible);
    mpObject->hide();
}

} // namespace Tavon::Ardenix::Framework
