#include "modelo_zpl.h"

#include <QHash>
#include <algorithm>

namespace pesagem {

namespace {

using Trecho = TrechoZpl;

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

// Writes the pieces, keeping track of the field data (^FD, ^FV) each value falls in. A field
// whose values hold special characters gets ^FH before its ^FD (unless the template gave it one)
// and is written with hex escapes. Each piece's output goes to its own text.
class Escritor {
public:
    void trecho(const Trecho& t) {
        saidas_.append(QString());
        if (t.dado)
            dado(t.texto);
        else
            texto(t.texto);
    }
    QStringList fim() {
        if (emCampo_) fecharCampo();
        return saidas_;
    }

private:
    struct Parte {
        QString texto;
        bool dado;
        qsizetype trecho;
    };
    QString& saida() { return saidas_.last(); }
    void texto(const QString& t) {
        const qsizetype atual = saidas_.size() - 1;
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] != '^') {
                if (!emCampo_)
                    saida() += t[i];
                else if (campo_.isEmpty() || campo_.last().dado || campo_.last().trecho != atual)
                    campo_.append({QString(t[i]), false, atual});
                else
                    campo_.last().texto += t[i];
                continue;
            }
            if (emCampo_) fecharCampo();
            const QString comando = t.mid(i + 1, 2).toUpper();
            if (comando == "FD" || comando == "FV") {
                inicioCampo_ = {atual, saida().size()};
                saida() += t.mid(i, 3);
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
            saida() += t[i];
        }
    }
    void dado(const QString& valor) {
        if (emCampo_) return campo_.append({valor, true, saidas_.size() - 1});
        for (QChar c : valor)
            if (!especial(c)) saida() += c;
    }
    void fecharCampo() {
        emCampo_ = false;
        bool precisa = false;
        for (const Parte& p : campo_)
            if (p.dado) precisa = precisa || std::any_of(p.texto.begin(), p.texto.end(), especial);
        // With the template's own ^FH only values are escaped; with one put in for a value, the
        // template's text in the field has its indicator escaped too.
        const bool inserir = precisa && !fh_;
        if (inserir) saidas_[inicioCampo_.first].insert(inicioCampo_.second, QLatin1String("^FH"));
        const bool escapa = fh_ || inserir;
        const QChar indicador = fh_ ? indicador_ : QChar('_');
        for (const Parte& p : campo_) {
            QString& destino = saidas_[p.trecho];
            for (QChar c : p.texto) {
                const bool escapar =
                    escapa && (c == indicador || (p.dado && especial(c))) && (p.dado || inserir);
                destino += escapar ? hexa(indicador, c) : QString(c);
            }
        }
        campo_.clear();
    }

    QStringList saidas_;
    QList<Parte> campo_;
    QPair<qsizetype, qsizetype> inicioCampo_;  // piece and position of the field's ^FD
    bool emCampo_ = false, fh_ = false;
    QChar indicador_ = '_';
};

}  // namespace

QStringList protegerZpl(const QList<TrechoZpl>& trechos) {
    Escritor escritor;
    for (const Trecho& t : trechos) escritor.trecho(t);
    return escritor.fim();
}

QString preencherModeloZpl(const QString& modelo, const QList<QPair<QString, QString>>& valores) {
    return protegerZpl(recortar(modelo, valores)).join(QString());
}

}  // namespace pesagem
