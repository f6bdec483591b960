// The model of the progress window. The one instance is no top-level object, so it outlives layout switches; nothing in
// the framework destroys it.
#pragma once

#include "Vantaframe/Public/IProgressBar.h"
#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

class ProgressDialog : public Object, public IProgressBar {
public:
    using Object::Object;
    ~ProgressDialog() override;

    /// Null when it cannot be built; the next call tries again.
    static ProgressDialog* instance();

private:
    static ProgressDialog* mpInstance;
};

} // namespace Tavon::Ardenix::Framework
