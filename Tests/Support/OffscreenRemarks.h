// Quiets the offscreen platform, for the programs that run on it: the tests and the benchmarks.
#pragma once

#include <QString>
#include <QtGlobal>

namespace Tavon::Ardenix::Testing {

/// The offscreen platform remarks on every request that only a window manager could carry out.
inline void dropOffscreenRemarks()
{
    static const QtMessageHandler usualHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(u"This plugin does not support"))
                usualHandler(type, context, message);
        });
}

} // namespace Tavon::Ardenix::Testing
