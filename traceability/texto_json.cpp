/*
 * Writes compact JSON by hand and reverses part of its escaping. The setters of ObjetoJSON turn
 * each value into finished JSON text and store it through definir, so emTexto only has to join
 * names and values. textoJSON chooses for each UTF-16 unit between the character itself, a short
 * escape and the four-digit form. ReplaceHexToString works on such finished text and leaves
 * escaped whatever would break a string token.
 */
#include "texto_json.h"

#include <algorithm>
#include <cctype>

#include "erros.h"

namespace pesagem {

namespace {

bool semEscape(char16_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
        case '!':
        case '$':
        case '\'':
        case '(':
        case ')':
        case '*':
        case '-':
        case '.':
        case '@':
        case '_':
            return true;
        default:
            return false;
    }
}

const char* escapeCurto(char16_t c) {
    switch (c) {
        case '\b':
            return "\\b";
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\f':
            return "\\f";
        case '\r':
            return "\\r";
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        default:
            return nullptr;
    }
}

}  // namespace

QString textoJSON(const QString& texto) {
    QString s;
    s.reserve(texto.size() + 2);
    s += '"';
    char16_t anterior = 0;
    for (const QChar qc : texto) {
        const char16_t c = qc.unicode();
        if (semEscape(c)) {
            s += qc;
        } else if (c == '/') {
            s += anterior == '<' ? QStringLiteral("\\/") : QStringLiteral("/");
        } else if (const char* curto = escapeCurto(c)) {
            s += QLatin1String(curto);
        } else {
            // UTF-16 code units, as the service reads them: a character beyond the first plane
            // goes as its two surrogates.
            s += QStringLiteral("\\u") +
                 QString::number(uint(c), 16).toUpper().rightJustified(4, '0');
        }
        anterior = c;
    }
    s += '"';
    return s;
}

// Names are compared unescaped. The value must already be JSON text, since emTexto writes it
// unchanged.
void ObjetoJSON::definir(const QString& nome, const QString& valor) {
    for (auto& m : membros_) {
        if (m.first == nome) {
            m.second = valor;
            return;
        }
    }
    membros_.append({nome, valor});
}

void ObjetoJSON::texto(const QString& nome, const QString& valor) {
    definir(nome, textoJSON(valor));
}

void ObjetoJSON::inteiro(const QString& nome, qint64 valor) {
    definir(nome, QString::number(valor));
}

void ObjetoJSON::logico(const QString& nome, bool valor) {
    definir(nome, valor ? QStringLiteral("true") : QStringLiteral("false"));
}

void ObjetoJSON::nulo(const QString& nome) { definir(nome, QStringLiteral("null")); }

void ObjetoJSON::json(const QString& nome, const QString& valor) { definir(nome, valor); }

QString ObjetoJSON::emTexto() const {
    QString s = QStringLiteral("{");
    for (int i = 0; i < membros_.size(); ++i) {
        if (i) s += ',';
        s += textoJSON(membros_[i].first) + ':' + membros_[i].second;
    }
    return s + '}';
}

QString TFMXUtils::ReplaceHexToString(const QString& texto) {
    QString s;
    s.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\\' || i + 1 >= texto.size()) {
            s += texto[i];
            continue;
        }
        if (texto[i + 1] != 'u') {  // a short escape, "\\" included, goes on as it is
            s += texto.mid(i, 2);
            ++i;
            continue;
        }
        // Near the end of the text mid returns fewer than four characters, which the size test
        // below rejects. The digits are checked one by one because toUInt tolerates surrounding
        // blanks, and the limit of 128 keeps the argument within what isxdigit accepts.
        const QString hex = texto.mid(i + 2, 4);
        bool ok = hex.size() == 4 && std::all_of(hex.begin(), hex.end(), [](QChar c) {
                      return c.unicode() < 128 && std::isxdigit(c.unicode());
                  });
        const uint codigo = ok ? hex.toUInt(&ok, 16) : 0;
        if (!ok) throw Erro("'$" + hex + "' is not a valid integer value");
        const bool precisaEscape = codigo < 0x20 || codigo == '"' || codigo == '\\';
        s += precisaEscape ? texto.mid(i, 6) : QString(QChar(char16_t(codigo)));
        // Five here and one from the loop skip the six characters of the escape.
        i += 5;
    }
    return s;
}

}  // namespace pesagem
