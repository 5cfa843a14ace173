#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

// The activity guard: brackets long language-model work with a process activity, so that the
// system does not throttle the application while its windows are hidden. Linux does not throttle
// background applications, so an activity is a token held in the process's list of running
// activities (with its reason, for diagnostics); sleep prevention is a separate, optional
// inhibitor.
namespace Drosselschutz {

// User-initiated work that still allows idle system sleep.
inline constexpr quint64 optionen = 0xEFFFFF;

// One running activity. Ended by beenden() or when the last reference goes; later calls do
// nothing. Not locked: the task that holds it ends it.
class Anmeldung {
public:
    explicit Anmeldung(quint64 marke) : m_marke(marke) {}
    ~Anmeldung();
    Anmeldung(const Anmeldung&) = delete;
    Anmeldung& operator=(const Anmeldung&) = delete;

    void beenden();
    // The activity's token; nothing once it has ended.
    std::optional<quint64> marke() const { return m_marke; }

private:
    std::optional<quint64> m_marke;
};

std::shared_ptr<Anmeldung> beginne(const QString& grund);

// Runs the operation inside an activity that ends when it returns or throws, before the result
// or the exception reaches the caller.
template <typename Operation>
auto waehrend(const QString& grund, Operation&& operation) -> decltype(operation())
{
    const std::shared_ptr<Anmeldung> anmeldung = beginne(grund);
    struct Ende {
        Anmeldung& a;
        ~Ende() { a.beenden(); }
    } ende { *anmeldung };
    return std::forward<Operation>(operation)();
}

// The reasons of the activities running now, oldest first.
QStringList laufende();

} // namespace Drosselschutz
