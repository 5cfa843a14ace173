#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>

// The error of loading a speech model or of recognition; the message is English.
class SpeechRecognizerError : public std::exception {
public:
    explicit SpeechRecognizerError(QString message);
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

// On-device speech recognition with pocketsphinx. A language is available when its model is
// installed in a folder "pocketsphinx/model/<tag>" of the XDG data folders (the user's first,
// then the system's: Debian's pocketsphinx-en-us puts "en-us" below /usr/share); <tag> is the
// locale in lower case ("en-us", "de-de"), and the folder holds the acoustic model (a folder
// with "mdef"), a language model ("*.lm.bin", "*.lm" or "*.dmp") and a pronunciation dictionary
// ("*.dict" or "*.dic"); a folder with a file missing or not in its format is not offered.
// Nothing is downloaded: the installed languages are the supported ones.
//
// A recognizer takes 16 kHz mono 16-bit PCM in blocks of any length and returns the final text
// of each utterance as soon as a pause ends it. Segments carry their own spacing: every segment
// after the first non-empty one begins with a space, so the segments join as they are. One
// recognizer is used by one thread at a time; separate recognizers may run in parallel.
class SpeechRecognizer {
public:
    static constexpr int sampleRate = 16000;

    // The files of one installed language.
    struct Model {
        QString locale;        // BCP-47, "en-US"
        QString folder;
        QString acousticModel; // a folder
        QString languageModel;
        QString dictionary;
    };

    // The folders searched for models, in order of precedence.
    static QStringList modelRoots();
    // Every installed language, sorted by identifier; the first root that has a language wins.
    static QList<Model> installedModels();
    // The BCP-47 identifiers of the installed languages ("en-US"), sorted.
    static QStringList supportedLocales();
    static std::optional<Model> model(const QString& localeIdentifier);

    // A locale's BCP-47 identifier: language and region ("en-US", "de-DE", "pt-BR"). The C/POSIX
    // locale, the untranslated English of the system, is "en-US".
    static QString localeIdentifier(const QLocale& locale);
    // "en-us", "en_US", "EN-us" -> "en-US", "zh-hans-cn" -> "zh-Hans-CN"; empty when the text is
    // no locale tag of language, optional script and optional region.
    static QString normalizedLocaleTag(QStringView tag);

    // Loads the model of a supported locale (an exact, case-insensitive match of the identifier).
    // Throws SpeechRecognizerError when it is not installed or cannot be loaded.
    explicit SpeechRecognizer(const QString& localeIdentifier);
    ~SpeechRecognizer();
    SpeechRecognizer(const SpeechRecognizer&) = delete;
    SpeechRecognizer& operator=(const SpeechRecognizer&) = delete;

    const Model& loadedModel() const { return m_model; }

    // Feeds the next samples; returns the segments that pauses in them completed.
    QStringList process(std::span<const std::int16_t> samples);
    // Ends the recording: returns the last segment, if one was open. The recognizer can then take
    // a new recording.
    QStringList finish();

    // The seconds of audio taken so far.
    double processedSeconds() const { return double(m_samples) / sampleRate; }

private:
    QStringList endUtterance();

    struct Decoder;
    std::unique_ptr<Decoder> m_decoder;
    Model m_model;
    bool m_inUtterance = false;
    bool m_hadSpeech = false;
    bool m_wroteSegment = false;
    std::int64_t m_samples = 0;
};
