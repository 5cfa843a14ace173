#include "pipeline/WatchIdentities.h"

#include "foundation/UserDefaults.h"

#include <QVariantList>

QString WatchIdentities::lookupKey(const FileId& id)
{
    return QString::number(id.device) + QLatin1Char(':') + QString::number(id.inode);
}

QString WatchIdentities::text(const Entry& entry)
{
    const QString birth = entry.id.hasBirthTime
        ? QString::number(entry.id.birthSeconds) + QLatin1Char('.') + QString::number(entry.id.birthNanoseconds)
        : QStringLiteral("-");
    return lookupKey(entry.id) + QLatin1Char(':') + birth + QLatin1Char('|') + entry.folder;
}

std::optional<WatchIdentities::Entry> WatchIdentities::parse(const QString& text)
{
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return std::nullopt;
    const QStringList parts = text.left(bar).split(QLatin1Char(':'));
    if (parts.size() != 3)
        return std::nullopt;
    Entry entry;
    bool okDevice = false, okInode = false;
    entry.id.device = parts[0].toULongLong(&okDevice);
    entry.id.inode = parts[1].toULongLong(&okInode);
    if (!okDevice || !okInode)
        return std::nullopt;
    if (parts[2] != u"-") {
        const QStringList birth = parts[2].split(QLatin1Char('.'));
        bool okSeconds = false, okNanos = false;
        if (birth.size() != 2)
            return std::nullopt;
        entry.id.birthSeconds = birth[0].toLongLong(&okSeconds);
        entry.id.birthNanoseconds = birth[1].toUInt(&okNanos);
        if (!okSeconds || !okNanos || entry.id.birthNanoseconds >= 1000000000u)
            return std::nullopt;
        entry.id.hasBirthTime = true;
    }
    entry.folder = text.mid(bar + 1);
    return entry;
}

WatchIdentities WatchIdentities::load(const UserDefaults& defaults, const QString& key)
{
    WatchIdentities set;
    const std::optional<QVariantList> stored = defaults.array(key);
    if (!stored)
        return set;
    for (const QVariant& value : *stored)
        if (value.typeId() != QMetaType::QString)
            return set;
    for (const QVariant& value : *stored)
        if (const std::optional<Entry> entry = parse(value.toString()))
            set.insert(entry->id, entry->folder);
    return set;
}

QStringList WatchIdentities::storedForm(const QSet<QString>& presentKeys) const
{
    QList<const Entry*> kept;
    kept.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        kept.append(&entry);
    qsizetype excess = kept.size() - storedMaximum;
    // Files the latest look did not find go first, oldest first; then the oldest of the rest.
    if (excess > 0 && !presentKeys.isEmpty()) {
        QList<const Entry*> filtered;
        filtered.reserve(kept.size());
        for (const Entry* entry : kept) {
            if (excess > 0 && !presentKeys.contains(lookupKey(entry->id))) {
                --excess;
                continue;
            }
            filtered.append(entry);
        }
        kept = filtered;
    }
    if (excess > 0)
        kept = kept.mid(excess);
    QStringList texts;
    texts.reserve(kept.size());
    for (const Entry* entry : kept)
        texts.append(text(*entry));
    return texts;
}

bool WatchIdentities::contains(const FileId& id) const
{
    const auto it = m_index.constFind(lookupKey(id));
    return it != m_index.constEnd() && m_entries[it.value()].id == id;
}

void WatchIdentities::insert(const FileId& id, const QString& folder)
{
    const QString key = lookupKey(id);
    const auto it = m_index.constFind(key);
    if (it != m_index.constEnd()) {
        Entry& existing = m_entries[it.value()];
        if (existing.id == id) {
            existing.folder = folder;
            return;
        }
        // The inode number was used again by another file: the old entry is gone.
        m_entries.removeAt(it.value());
        rebuildIndex();
    }
    m_index.insert(key, m_entries.size());
    m_entries.append({ id, folder });
}

bool WatchIdentities::remove(const FileId& id)
{
    const auto it = m_index.constFind(lookupKey(id));
    if (it == m_index.constEnd() || m_entries[it.value()].id != id)
        return false;
    m_entries.removeAt(it.value());
    rebuildIndex();
    return true;
}

bool WatchIdentities::operator==(const WatchIdentities& other) const
{
    if (m_entries.size() != other.m_entries.size())
        return false;
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].id != other.m_entries[i].id || m_entries[i].folder != other.m_entries[i].folder
            || m_entries[i].id.hasBirthTime != other.m_entries[i].id.hasBirthTime)
            return false;
    return true;
}

void WatchIdentities::rebuildIndex()
{
    m_index.clear();
    m_index.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        m_index.insert(lookupKey(m_entries[i].id), i);
}
