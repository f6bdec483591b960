// A meter that shows a level between 0 and 1. It follows a float source and never writes it.
#pragma once

#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

class LevelIndicator : public Object {
public:
    explicit LevelIndicator(IFrameworkObject* parent);

    void onSourceChanged(const DataBinding::IDataSource* source) override;

    virtual void updateLevelIndicator(float level) = 0;

private:
    /// Receives every level that is shown. Setting it shows nothing.
    DataBinding::Attribute<float> mLevel{"level", 0.0f, this};
};

} // namespace Tavon::Ardenix::Framework
