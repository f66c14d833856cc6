#include "balanca.h"

#include <cmath>

#include "formato_numerico.h"

namespace pesagem {

namespace {

constexpr int kLimiteBuffer = 200;

// Copy of a 1-based range: a start below 1 counts from 1, past the end gives the empty text.
QString copia(const QString& s, int inicio, int quantidade) {
    if (inicio < 1) inicio = 1;
    if (quantidade <= 0 || inicio > s.size()) return {};
    return s.mid(inicio - 1, quantidade);
}

QString semQuebras(const QString& s) {
    QString r = s;
    r.remove('\r');
    r.remove('\n');
    return r;
}

void removerPrimeiro(QString& s, QChar c) {
    const int i = s.indexOf(c);
    if (i >= 0) s.remove(i, 1);
}

// The field holds digits, blanks and at most one "," and two "." (the first ones removed here).
bool limparCampoNumerico(QString& w) {
    removerPrimeiro(w, ',');
    removerPrimeiro(w, '.');
    QString c = w;
    removerPrimeiro(c, '.');
    c.remove(' ');
    return somenteDigitos(w) == c;
}

}  // namespace

QString somenteDigitos(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

QString TBalanca::geraStringLeitura(const QString& str) {
    try {
        const int n = TamanhoBuffer > 0 ? TamanhoBuffer : 25;
        FStringSerial += str;
        if (FStringSerial.size() < n) return {};
        int a = 0;
        if (CaracterInicioString >= 0 && CaracterInicioString <= 0xFFFF)
            a = FStringSerial.indexOf(QChar(char16_t(CaracterInicioString))) + 1;
        QString resultado;
        if (a > 0) {
            if (FStringSerial.size() >= a + n) {
                resultado = FStringSerial.mid(a, n);
                FStringSerial.remove(0, a + n);
            } else {
                FStringSerial.remove(0, a - 1);  // keep the partial frame, drop what preceded it
            }
        }
        if (FStringSerial.size() > kLimiteBuffer)
            FStringSerial.remove(0, FStringSerial.size() - kLimiteBuffer);
        return resultado;
    } catch (...) {
        FStringSerial.clear();
        return {};
    }
}

void TBalanca::restaurar() {
    FPeso = FPesoAnterior;
    FPesoEstavel = FPesoEstavelAnterior;
}

void TBalanca::processarString(const QVariant& stringBalanca) {
    StringProcessada = false;
    QString s = stringBalanca.toString();
    if (TamanhoBuffer > 0) {
        if (s.size() > TamanhoBuffer) {
            s.truncate(TamanhoBuffer);
        } else if (s.size() < TamanhoBuffer) {
            restaurar();
            return;
        }
    }
    if (FormaEnvioPeso == 1) {
        const double q = lerIndicadorPesagem(s);
        if (q != vSeqPesagemAnterior) {
            // A new weighing is reported once as a stable zero, which re-arms the weighing.
            FPesoAnterior = FPeso;
            FPesoEstavel = true;
            FPeso = 0;
            QuantidadeVezesPesoVerificado = 0;
            StringProcessada = true;
            vSeqPesagemAnterior = q;
            return;
        }
    }
    if (ProtocoloCapturaPeso == 2) {
        if (!truTestValido(s)) {
            restaurar();
            return;
        }
        StringProcessada = true;
    }
    try {
        if (ProtocoloCapturaPeso == 2) {
            FPeso = lerPesoTruTest(s);
            aceitarTruTest();
        } else {
            StringProcessada = lerPesoPosicional(s);
        }
    } catch (...) {
        restaurar();
    }
}

bool TBalanca::truTestValido(const QString& s) const {
    QString t = s;
    removerPrimeiro(t, '[');
    removerPrimeiro(t, ']');
    if (t.contains('[') || t.contains(']')) return false;
    removerPrimeiro(t, '.');
    if (t.contains('.')) return false;
    if (t.indexOf('U') > 0) return false;
    removerPrimeiro(t, 'U');
    return !t.contains('U');
}

// A weight field that is not a number is not a reading: the frame is dropped with the previous
// weight and stability kept, so a garbled frame never passes a weight off as settled.
bool TBalanca::lerPesoPosicional(const QString& s) {
    const std::optional<double> peso = lerPeso(s);
    if (!peso) {
        restaurar();
        return false;
    }
    FPeso = *peso;
    QuantidadeVezesPesoVerificado = FPeso == FPesoAnterior ? QuantidadeVezesPesoVerificado + 1 : 0;
    if (FormaEnvioPeso == 1)
        FPesoEstavel = true;
    else if (UtilizaEstabilizacaoBalanca == 1 && lerCaracterEstabilizacao(s) == CaracterPesoEstavel)
        FPesoEstavel = true;
    else if (UtilizaEstabilizacaoBalanca != 0)
        FPesoEstavel = false;
    else
        FPesoEstavel = QuantidadeVezesPesoVerificado >= QuantidadeVerificacoesPeso;
    if (QuantidadeVerificacoesPeso == 0 && UtilizaEstabilizacaoBalanca == 0) FPesoEstavel = false;
    FPesoAnterior = FPeso;
    FPesoEstavelAnterior = FPesoEstavel;
    return true;
}

// A reply is accepted on its third consecutive identical arrival.
void TBalanca::aceitarTruTest() {
    QuantidadeChecagemPeso = FPeso == FPesoAnteriorChecagem ? QuantidadeChecagemPeso + 1 : 0;
    FPesoAnteriorChecagem = FPeso;
    if (QuantidadeChecagemPeso >= 2) {
        StringProcessada = true;
    } else {
        FPeso = FPesoAnterior;
        FPesoEstavelAnterior = FPesoEstavel;
        StringProcessada = false;
    }
}

std::optional<double> TBalanca::lerPeso(const QString& s) const {
    QString w = copia(semQuebras(s), PosicaoInicioPeso, TamanhoPeso);
    if (!limparCampoNumerico(w)) return std::nullopt;
    bool ok = false;
    const double v = lerNumero(w, &ok);
    if (!ok) return std::nullopt;
    return v / std::pow(10.0, CasasDecimaisPeso);
}

QString TBalanca::lerCaracterEstabilizacao(const QString& s) const {
    return copia(semQuebras(s), PosicaoCaracterEstabilizacao, 1);
}

double TBalanca::lerIndicadorPesagem(const QString& s) {
    const QString s1 = semQuebras(s);
    const int p = PosicaoInicioIndicadorPesagem;
    const int k = copia(s1, p, s1.size()).indexOf(' ') + 1;
    TamanhoIndicadorPesagem = qint16(k);
    PosicaoInicioPeso = qint16(p + k);  // the weight starts right after the blank
    QString i = copia(s1, p, k);
    if (!limparCampoNumerico(i)) return vSeqPesagemAnterior;
    bool ok = false;
    const double v = lerNumero(i, &ok);
    return ok ? v : vSeqPesagemAnterior;
}

double TBalanca::lerPesoTruTest(const QString& s) {
    QString t = semQuebras(s);
    removerPrimeiro(t, '[');
    removerPrimeiro(t, ']');
    t.replace('.', formatoNumerico().separadorDecimal);
    // "U" (unsettled), a blank or anything else but a sign or digit makes the reading unstable.
    FPesoEstavel = !t.isEmpty() && (t[0] == '-' || (t[0] >= '0' && t[0] <= '9'));
    if (!t.isEmpty() && t[0] == 'U') t.remove(0, 1);
    bool ok = false;
    const double x = lerNumero(t, &ok);
    if (!ok) return FPesoAnterior;
    QuantidadeVezesPesoVerificado = x == FPesoAnterior ? QuantidadeVezesPesoVerificado + 1 : 0;
    if (UtilizaEstabilizacaoBalanca == 0 &&
        QuantidadeVezesPesoVerificado < QuantidadeVerificacoesPeso)
        FPesoEstavel = false;
    if (QuantidadeVerificacoesPeso == 0 && UtilizaEstabilizacaoBalanca == 0) FPesoEstavel = false;
    FPesoAnterior = FPeso;
    return x;
}

}  // namespace pesagem
