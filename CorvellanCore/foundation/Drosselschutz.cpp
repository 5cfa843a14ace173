/*
 * Keeps the running activities in one mutex-guarded map from token to reason: beginne() adds an
 * entry, and the handle it returns removes that entry when ended or destroyed.
 */
#include "foundation/Drosselschutz.h"

#include <QMutex>

#include <map>

namespace Drosselschutz {
namespace {

struct Register {
    QMutex mutex;
    quint64 naechste = 1;
    // Ordered by token, and tokens only count up, which is what lets laufende() list the oldest
    // first.
    std::map<quint64, QString> laufend;
};

Register& register_()
{
    static Register r;
    return r;
}

} // namespace

std::shared_ptr<Anmeldung> beginne(const QString& grund)
{
    Register& r = register_();
    QMutexLocker lock(&r.mutex);
    const quint64 marke = r.naechste++;
    r.laufend.emplace(marke, grund);
    return std::make_shared<Anmeldung>(marke);
}

void Anmeldung::beenden()
{
    if (!m_marke)
        return;
    Register& r = register_();
    QMutexLocker lock(&r.mutex);
    r.laufend.erase(*m_marke);
    m_marke.reset();
}

Anmeldung::~Anmeldung()
{
    beenden();
}

QStringList laufende()
{
    Register& r = register_();
    QMutexLocker lock(&r.mutex);
    QStringList gruende;
    for (const auto& [marke, grund] : r.laufend)
        gruende.append(grund);
    return gruende;
}

} // namespace Drosselschutz
