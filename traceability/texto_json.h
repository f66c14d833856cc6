#pragma once
// The exact JSON text the traceability service receives: members in the order they were added,
// no blanks, and the service's escaping table (only letters, digits and a few marks go
// unchanged; everything else, the blank and every non-ASCII character included, as \uXXXX).
#include <QList>
#include <QPair>
#include <QString>

namespace pesagem {

// A string as a JSON string token, quotes included.
QString textoJSON(const QString& texto);

class TFMXUtils {
public:
    // Turns the \uXXXX escapes of a JSON text back into their characters, so that accented
    // letters leave as themselves. Escapes that JSON needs (quote, backslash, control
    // characters) stay, and an escaped backslash is never read as the start of one. Four
    // characters that are not hexadecimal raise.
    static QString ReplaceHexToString(const QString& texto);
};

class ObjetoJSON {
public:
    // A member added again keeps its first position and takes the new value.
    void texto(const QString& nome, const QString& valor);
    void inteiro(const QString& nome, qint64 valor);
    void logico(const QString& nome, bool valor);
    void nulo(const QString& nome);
    // A value that is already JSON text (an array, an object).
    void json(const QString& nome, const QString& valor);

    bool vazio() const { return membros_.isEmpty(); }
    QString emTexto() const;

private:
    void definir(const QString& nome, const QString& valor);
    QList<QPair<QString, QString>> membros_;  // name, value as JSON text
};

}  // namespace pesagem
