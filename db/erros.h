#pragma once
// Error types shared by every layer: database failures, checks that fail with a message for the
// operator, and the silent stop that ends an operation without a message.
#include <QString>
#include <stdexcept>

namespace pesagem {

class Erro : public std::runtime_error {
public:
    explicit Erro(const QString& mensagem)
        : std::runtime_error(comTexto(mensagem).toStdString()), mensagem_(comTexto(mensagem)) {}
    const QString& mensagem() const { return mensagem_; }

private:
    // An operator shown an empty error has nothing to act on.
    static QString comTexto(const QString& m) {
        return m.trimmed().isEmpty() ? QStringLiteral("Erro sem descrição.") : m;
    }
    QString mensagem_;
};

class ErroBancoDados : public Erro {
public:
    using Erro::Erro;
};

// The connection to the database is gone (server restarted, session ended, network cut). Until
// it is back, every statement fails at once with this, and nothing is shown for it: the loss was
// announced once when it was noticed.
class ConexaoPerdida : public ErroBancoDados {
public:
    using ErroBancoDados::ErroBancoDados;
};

// The silent stop: callers tell it from an error and show nothing.
class Abortado : public Erro {
public:
    Abortado() : Erro(QStringLiteral("Operation aborted")) {}
};

}  // namespace pesagem
