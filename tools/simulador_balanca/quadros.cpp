/*
 * Builds the bytes of one frame from a weight, its stability and a Layout, and gives the figures
 * that describe that frame to the station. montarQuadro and descreverLayout take the weight's
 * position and the frame's length from the same two functions, so the printed parameters agree
 * with what is sent. Positions are 1-based and count from after the start character. Nothing here
 * keeps state: equal arguments give equal frames.
 */
#include "quadros.h"

#include <cmath>

namespace simulador {

namespace {

// The weight as an unsigned count of the last decimal, zero-padded; the lowest digits win
// when it does not fit.
QByteArray digitos(double peso, int decimais, int largura) {
    // Rounded and not cut, since the product can fall just below the whole number: 1.15 * 100 is
    // 114.999... and must give 115. A negative weight becomes 0, so no sign gets among the digits.
    const qint64 unidades = std::llround(std::max(0.0, peso) * std::pow(10.0, decimais));
    QByteArray d = QByteArray::number(unidades).rightJustified(largura, '0');
    return d.right(largura);
}

// Overwrites in place and drops what falls outside corpo, so a field that does not fit never
// changes the frame's length.
void escrever(QByteArray& corpo, int posicao, const QByteArray& texto) {
    for (int i = 0; i < texto.size(); ++i) {
        const int j = posicao - 1 + i;
        if (j >= 0 && j < corpo.size()) corpo[j] = texto[i];
    }
}

// The decimal point is sent and takes a place of its own. With 6 digits and 1 decimal, 250.5 gives
// "[00250.5]" when stable and "[U0250.5]" when moving: the "U" takes the first place, so both have
// the same length.
QByteArray quadroTruTest(const Layout& l, double peso, bool estavel) {
    const int largura = l.tamanhoPeso + (l.decimais > 0 ? 1 : 0);
    const QByteArray numero = QByteArray::number(std::max(0.0, peso), 'f', l.decimais);
    const QByteArray corpo = estavel
                                 ? numero.rightJustified(largura, '0').right(largura)
                                 : "U" + numero.rightJustified(largura - 1, '0').right(largura - 1);
    return "[" + corpo + "]\r\n";
}

}  // namespace

// The added 1 is the blank after the number: from position 1 with 5 digits, the weight starts at
// 7.
int posicaoPesoEfetiva(const Layout& l) {
    return l.formato == Formato::Sequencia ? l.posicaoSequencia + l.tamanhoSequencia + 1
                                           : l.posicaoPeso;
}

// With the default fields, a Tru-Test frame counts 6 + 1 + 1 = 8, leaving out the line end after
// "]", and a sequence frame 6 + 6 + 5 = 17, line end included.
int tamanhoQuadro(const Layout& l) {
    switch (l.formato) {
        case Formato::TruTest:
            return l.tamanhoPeso + (l.decimais > 0 ? 1 : 0) + 1;  // number and "]"
        case Formato::Sequencia:
            return posicaoPesoEfetiva(l) - 1 + l.tamanhoPeso + 5;  // " kg\r\n"
        default:
            return l.tamanho;
    }
}

// The body starts as blanks and each field is written over it, so a later field wins where two
// overlap. By default 250.5 stable gives "E002505 kg" and the line end: stability at 1, weight at
// 2 to 7, " kg" at 8 to 10, line end at 11 and 12.
QByteArray montarQuadro(const Layout& l, double peso, bool estavel, int sequencia) {
    if (l.formato == Formato::TruTest) return quadroTruTest(l, peso, estavel);
    QByteArray corpo(tamanhoQuadro(l), ' ');
    if (l.formato == Formato::Sequencia) {
        const QByteArray n = QByteArray::number(sequencia).rightJustified(l.tamanhoSequencia, '0');
        escrever(corpo, l.posicaoSequencia, n.right(l.tamanhoSequencia));
    }
    if (l.formato == Formato::Generico)
        escrever(corpo, l.posicaoEstab,
                 QByteArray(1, estavel ? l.caracterEstavel : l.caracterMovimento));
    const int p = posicaoPesoEfetiva(l);
    escrever(corpo, p, digitos(peso, l.decimais, l.tamanhoPeso));
    // " kg" after the weight and the line end in the last two places, where they fit.
    if (p + l.tamanhoPeso + 2 <= corpo.size() - 2) escrever(corpo, p + l.tamanhoPeso, " kg");
    if (corpo.size() >= p + l.tamanhoPeso + 1) escrever(corpo, corpo.size() - 1, "\r\n");
    return char(l.caracterInicio) + corpo;
}

QString descreverLayout(const Layout& l) {
    if (l.formato == Formato::TruTest)
        return QString("frame start=91 length=%1 protocol=2 (answers {RW})").arg(tamanhoQuadro(l));
    QString s = QString("frame start=%1 length=%2 weight=%3+%4 decimals=%5")
                    .arg(l.caracterInicio)
                    .arg(tamanhoQuadro(l))
                    .arg(posicaoPesoEfetiva(l))
                    .arg(l.tamanhoPeso)
                    .arg(l.decimais);
    if (l.formato == Formato::Generico)
        s += QString(" stable=%1@%2").arg(QChar(l.caracterEstavel)).arg(l.posicaoEstab);
    if (l.formato == Formato::Repeticao) s += " stability=repetition";
    // The length told includes the blank after the number, so the defaults print 1+6.
    if (l.formato == Formato::Sequencia)
        s += QString(" sequence=%1+%2").arg(l.posicaoSequencia).arg(l.tamanhoSequencia + 1);
    return s;
}

QString textoPeso(double peso, int decimais) { return QString::number(peso, 'f', decimais); }

}  // namespace simulador
