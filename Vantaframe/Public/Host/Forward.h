#pragma once

namespace Tavon::Ardenix {

// The library's types that the host's interfaces name. The interfaces lie below the layers that define these types, so
// they know them by name only.

class TVXStringUTF8;

namespace Utility {
struct Point; // NOLINT(bugprone-forward-declaration-namespace): defined in Vantakit, above these interfaces
struct Rect;
struct Size;
class ImageBuffer;
} // namespace Utility

namespace Utility::String {
class Table;
}

namespace DataBinding {
class DataSourceSerializer;
class IDataSource;
class IEvent;
class IEventResponder;
class ILayerListItem;
class INamedDataSource;
struct MemoryBuffer;
} // namespace DataBinding

namespace Framework {
class IDataFormatter;
class IFrameworkObject;
} // namespace Framework

} // namespace Tavon::Ardenix
