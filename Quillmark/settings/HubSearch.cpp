#include "Quillmark/settings/HubSearch.h"

#include "runtime/HubClient.h"

#include <QTimer>

namespace {

class QtDelayTimer : public DelayTimer {
public:
    QtDelayTimer()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // The callback may start the timer again; take it first.
            std::function<void()> fire = std::move(m_fire);
            m_fire = nullptr;
            if (fire)
                fire();
        });
    }
    void start(int milliseconds, std::function<void()> fire) override
    {
        m_fire = std::move(fire);
        m_timer.start(milliseconds);
    }
    void stop() override
    {
        m_timer.stop();
        m_fire = nullptr;
    }

private:
    QTimer m_timer;
    std::function<void()> m_fire;
};

} // namespace

std::unique_ptr<DelayTimer> makeQtDelayTimer()
{
    return std::make_unique<QtDelayTimer>();
}

std::optional<QString> typedModelId(const QString& text)
{
    if (!text.contains(QLatin1Char('/')))
        return std::nullopt;
    return Unicode::trimmed(text);
}

bool isDownloadableModelId(const QString& id)
{
    const std::optional<qrt::HubRepositoryId> parsed = qrt::HubRepositoryId::parse(id);
    return parsed && !parsed->owner.isEmpty() && id.count(QLatin1Char('/')) == 1;
}
