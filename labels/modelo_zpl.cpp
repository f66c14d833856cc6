#include "modelo_zpl.h"

#include <QHash>
#include <algorithm>

namespace pesagem {

namespace {

struct Trecho {
    QString texto;
    bool dado;  // plant data, as opposed to the template's own text
};

// Characters that would act as ZPL rather than print: the command prefixes and control bytes.
bool especial(QChar c) { return c == '^' || c == '~' || c.unicode() < 0x20 || c.unicode() == 0x7F; }

QString hexa(QChar indicador, QChar c) {
    return indicador + QString::number(c.unicode(), 16).toUpper().rightJustified(2, '0');
}

// The template cut into its own text and the values of the placeholders it holds.
QList<Trecho> recortar(const QString& modelo, const QList<QPair<QString, QString>>& valores) {
    QHash<QString, QString> porMarcador;
    for (const auto& [marcador, valor] : valores) {
        const QString chave = marcador.toCaseFolded();
        if (modelo.contains(marcador, Qt::CaseSensitive) && !porMarcador.contains(chave))
            porMarcador.insert(chave, valor);
    }
    QList<Trecho> trechos;
    QString literal;
    for (qsizetype i = 0; i < modelo.size();) {
        const qsizetype fim = QStringView(modelo).mid(i, 2) == QLatin1String("<<")
                                  ? modelo.indexOf(QLatin1String(">>"), i + 2)
                                  : -1;
        if (fim > 0) {
            const auto it = porMarcador.constFind(modelo.mid(i, fim + 2 - i).toCaseFolded());
            if (it != porMarcador.constEnd()) {
                trechos.append({literal, false});
                trechos.append({*it, true});
                literal.clear();
                i = fim + 2;
                continue;
            }
        }
        literal += modelo[i++];
    }
    trechos.append({literal, false});
    return trechos;
}

// Writes the template's text and its values, keeping track of the field data (^FD, ^FV) each
// value falls in. A field whose values hold special characters gets ^FH before its ^FD (unless
// the template gave it one) and is written with hex escapes.
class Escritor {
public:
    void texto(const QString& t) {
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] != '^') {
                if (emCampo_ && (campo_.isEmpty() || campo_.last().dado))
                    campo_.append({QString(t[i]), false});
                else if (emCampo_)
                    campo_.last().texto += t[i];
                else
                    saida_ += t[i];
                continue;
            }
            if (emCampo_) fecharCampo();
            const QString comando = t.mid(i + 1, 2).toUpper();
            if (comando == "FD" || comando == "FV") {
                inicioCampo_ = saida_.size();
                saida_ += t.mid(i, 3);
                i += 2;
                emCampo_ = true;
                continue;
            }
            if (comando == "FS" || comando == "XA" || comando == "XZ") fh_ = false;
            if (comando == "FH") {
                fh_ = true;
                const QChar c = i + 3 < t.size() ? t[i + 3] : QChar('^');
                indicador_ = especial(c) || c == ',' || c == ' ' ? QChar('_') : c;
            }
            saida_ += t[i];
        }
    }
    void dado(const QString& valor) {
        if (emCampo_) return campo_.append({valor, true});
        for (QChar c : valor)
            if (!especial(c)) saida_ += c;
    }
    QString fim() {
        if (emCampo_) fecharCampo();
        return saida_;
    }

private:
    void fecharCampo() {
        emCampo_ = false;
        bool precisa = false;
        for (const Trecho& t : campo_)
            if (t.dado) precisa = precisa || std::any_of(t.texto.begin(), t.texto.end(), especial);
        // With the template's own ^FH only values are escaped; with one put in for a value, the
        // template's text in the field has its indicator escaped too.
        const bool inserir = precisa && !fh_;
        if (inserir) saida_.insert(inicioCampo_, QLatin1String("^FH"));
        const bool escapa = fh_ || inserir;
        const QChar indicador = fh_ ? indicador_ : QChar('_');
        for (const Trecho& t : campo_) {
            for (QChar c : t.texto) {
                const bool escapar =
                    escapa && (c == indicador || (t.dado && especial(c))) && (t.dado || inserir);
                saida_ += escapar ? hexa(indicador, c) : QString(c);
            }
        }
        campo_.clear();
    }

    QString saida_;
    QList<Trecho> campo_;
    qsizetype inicioCampo_ = 0;
    bool emCampo_ = false, fh_ = false;
    QChar indicador_ = '_';
};

}  // namespace

QString preencherModeloZpl(const QString& modelo, const QList<QPair<QString, QString>>& valores) {
    Escritor escritor;
    for (const Trecho& t : recortar(modelo, valores)) {
        if (t.dado)
            escritor.dado(t.texto);
        else
            escritor.texto(t.texto);
    }
    return escritor.fim();
}

}  // namespace pesagem
