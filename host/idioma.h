#pragma once
// The interface languages by number, 1 Portuguese, 2 Spanish, 3 English, and the Qt translation
// catalogue of each. The code writes its texts in Portuguese; the catalogues (built from
// host/traducoes/*.ts) carry Spanish and English, and Qt's own button texts for all three.
#include <QString>
#include <memory>

class QTranslator;

namespace pesagem {

// The language the environment names for messages (LC_ALL, LC_MESSAGES, LANG, the first one
// set): 2 for Spanish, 3 for English, 1 for Portuguese and for any other language or none.
int idiomaDoAmbiente();

// The catalogue's language code of a language number ("pt_BR", "es", "en"); empty outside 1..3.
QString codigoIdioma(int numero);

// The catalogue of one language installed on the application for as long as this object lives.
// The catalogue installed last is the one Qt reads first.
class TraducaoInstalada {
public:
    explicit TraducaoInstalada(int idioma);
    ~TraducaoInstalada();
    TraducaoInstalada(const TraducaoInstalada&) = delete;
    TraducaoInstalada& operator=(const TraducaoInstalada&) = delete;
    bool instalada() const { return instalada_; }

private:
    std::unique_ptr<QTranslator> tradutor_;
    bool instalada_ = false;
};

}  // namespace pesagem
