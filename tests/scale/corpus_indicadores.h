#pragma once
// The corpus of indicator formats under tests/scale/corpus: one capture file per format, the
// layout and the station parameters it needs in its comment lines, and the settled weights of
// the carcasses it presents.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <ostream>

#include "monitor_balanca.h"

namespace pesagem::teste {

struct FormatoCorpus {
    QString nome, arquivo, forma;
    QHash<QString, QString> espera;  // column → value; INEXPRIMIVEL names why it cannot be read
    QList<double> pesos;
    // Why detection needs the whole stream (every carcass), where a few seconds do not decide.
    QString capturaInteira;
};

inline void PrintTo(const FormatoCorpus& f, std::ostream* os) { *os << f.nome.toStdString(); }

inline QList<FormatoCorpus> lerCorpus() {
    QList<FormatoCorpus> r;
    const QDir pasta(QStringLiteral(PESAGEM_CORPUS));
    for (const QString& nome : pasta.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
        FormatoCorpus f;
        f.nome = nome.chopped(4);
        f.arquivo = pasta.filePath(nome);
        QFile arquivo(f.arquivo);
        if (!arquivo.open(QIODevice::ReadOnly)) continue;
        for (const QString& linha : QString::fromUtf8(arquivo.readAll()).split('\n')) {
            if (linha.startsWith("# forma: ")) f.forma = linha.mid(9);
            if (linha.startsWith("# captura inteira: ")) f.capturaInteira = linha.mid(19);
            if (linha.startsWith("# pesos: "))
                for (const QString& p : linha.mid(9).split(',')) f.pesos << p.toDouble();
            if (!linha.startsWith("# espera: ")) continue;
            static const QRegularExpression par("(\\w+)=('[^']*'|\\S+)");
            for (auto it = par.globalMatch(linha.mid(10)); it.hasNext();) {
                const auto m = it.next();
                QString v = m.captured(2);
                if (v.startsWith('\'')) v = v.mid(1, v.size() - 2);
                f.espera.insert(m.captured(1), v);
            }
        }
        r << f;
    }
    return r;
}

// The weights the weighing routine would record from these readings: a settled weight above
// the minimum, once per carcass, the scale going below the minimum in between.
inline QList<double> pesosGravados(const QList<LeituraQuadro>& leituras, double minimo = 60) {
    QList<double> r;
    bool nova = true;
    for (const LeituraQuadro& q : leituras) {
        if (!q.processado) continue;
        if (q.peso < minimo)
            nova = true;
        else if (q.estavel && nova) {
            r << q.peso;
            nova = false;
        }
    }
    return r;
}

}  // namespace pesagem::teste
