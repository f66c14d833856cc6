#include "balanca.h"

#include <QCoreApplication>
#include <algorithm>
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

bool ehDigito(QChar c) { return c >= '0' && c <= '9'; }

// The weight field as indicators write it: blanks around; a sign first, blanks may follow it;
// digits. A "." or "," only as the decimal separator, with exactly the layout's decimals after
// it (without one the decimals are implied), and thousands groups of three only before a
// separator of the other kind ("1.234,5"). Anything else is a garbled field, not a weight.
std::optional<double> lerCampoPeso(const QString& campo, int decimais) {
    qsizetype i = 0, fim = campo.size();
    while (i < fim && campo[i] == ' ') ++i;
    while (fim > i && campo[fim - 1] == ' ') --fim;
    bool negativo = false;
    if (i < fim && (campo[i] == '-' || campo[i] == '+')) {
        negativo = campo[i] == '-';
        ++i;
        while (i < fim && campo[i] == ' ') ++i;
    }
    const QString n = campo.mid(i, fim - i);
    const qsizetype decimal = std::max(n.lastIndexOf('.'), n.lastIndexOf(','));
    if (decimal >= 0 && (decimais <= 0 || n.size() - decimal - 1 != decimais)) return std::nullopt;
    double valor = 0;
    int digitos = 0;
    int grupo = -1;  // digits since the last thousands separator; -1 before the first
    QChar separadorGrupo;
    for (qsizetype k = 0; k < n.size(); ++k) {
        const QChar c = n[k];
        if (ehDigito(c)) {
            valor = valor * 10 + (c.unicode() - '0');
            ++digitos;
            if (grupo >= 0) ++grupo;
            continue;
        }
        if (k == decimal) {
            if (grupo >= 0 && grupo != 3) return std::nullopt;
            grupo = -1;
            continue;
        }
        const bool milhar = (c == '.' || c == ',') && decimal > k && c != n[decimal] &&
                            (separadorGrupo.isNull() || c == separadorGrupo);
        if (!milhar || (grupo >= 0 ? grupo != 3 : digitos < 1 || digitos > 3)) return std::nullopt;
        separadorGrupo = c;
        grupo = 0;
    }
    if (digitos == 0) return std::nullopt;
    valor /= std::pow(10.0, decimais);
    return negativo && valor != 0 ? -valor : valor;
}

}  // namespace

const char* chaveMotivoRecusa(MotivoRecusa motivo) {
    switch (motivo) {
        case MotivoRecusa::Nenhum:
            return "nenhum";
        case MotivoRecusa::FimErrado:
            return "fim_errado";
        case MotivoRecusa::QuadroLongo:
            return "quadro_longo";
        case MotivoRecusa::QuadroCurto:
            return "quadro_curto";
        case MotivoRecusa::QuadroIncompleto:
            return "quadro_incompleto";
        case MotivoRecusa::CampoInvalido:
            return "campo_invalido";
        case MotivoRecusa::CampoTransbordado:
            return "campo_transbordado";
    }
    return "nenhum";
}

QString textoMotivoRecusa(MotivoRecusa motivo) {
    switch (motivo) {
        case MotivoRecusa::Nenhum:
            break;
        case MotivoRecusa::FimErrado:
            return QCoreApplication::translate("pesagem::TBalanca", "fim errado");
        case MotivoRecusa::QuadroLongo:
            return QCoreApplication::translate("pesagem::TBalanca", "quadro longo demais");
        case MotivoRecusa::QuadroCurto:
            return QCoreApplication::translate("pesagem::TBalanca", "quadro curto demais");
        case MotivoRecusa::QuadroIncompleto:
            return QCoreApplication::translate("pesagem::TBalanca",
                                               "quadro incompleto: o seguinte começou dentro dele");
        case MotivoRecusa::CampoInvalido:
            return QCoreApplication::translate("pesagem::TBalanca", "campo de peso inválido");
        case MotivoRecusa::CampoTransbordado:
            return QCoreApplication::translate("pesagem::TBalanca",
                                               "campo transbordado: passa do fim do quadro");
    }
    return {};
}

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

// A frame that is not whole is no reading: the previous weight and stability stay, nothing is
// counted towards stability, and the owner is told to ignore the call.
void TBalanca::recusar(MotivoRecusa motivo) {
    FRecusa = motivo;
    processada_ = false;
    restaurar();
}

void TBalanca::processarString(const QVariant& stringBalanca) {
    processada_ = false;
    FRecusa = MotivoRecusa::Nenhum;
    const QString s = stringBalanca.toString();
    // Sequence mode: the number places this frame's weight field, which is checked with the rest.
    const double q = FormaEnvioPeso == 1 ? lerIndicadorPesagem(s) : 0;
    if (const MotivoRecusa m = verificarQuadro(s); m != MotivoRecusa::Nenhum) {
        recusar(m);
        return;
    }
    if (FormaEnvioPeso == 1 && q != vSeqPesagemAnterior) {
        // A new weighing is reported once as a stable zero, which re-arms the weighing.
        FPesoAnterior = FPeso;
        FPesoEstavel = true;
        FPeso = 0;
        QuantidadeVezesPesoVerificado = 0;
        processada_ = true;
        vSeqPesagemAnterior = q;
        return;
    }
    if (ProtocoloCapturaPeso == 2) processada_ = true;
    try {
        if (ProtocoloCapturaPeso == 2) {
            FPeso = lerPesoTruTest(s);
            aceitarTruTest();
        } else {
            processada_ = lerPesoPosicional(s);
        }
    } catch (...) {
        restaurar();
    }
}

LeituraQuadro TBalanca::ler(const QString& quadro) {
    ajustarFormatoNumerico();
    processarString(quadro);
    LeituraQuadro l;
    l.quadro = quadro;
    l.processado = processada_;
    l.peso = FPeso;
    l.estavel = FPesoEstavel;
    l.recusa = FRecusa;
    return l;
}

MotivoRecusa TBalanca::verificarQuadro(const QString& s) const {
    using M = MotivoRecusa;
    if (TamanhoBuffer > 0 && s.size() > TamanhoBuffer) return M::QuadroLongo;
    if (TamanhoBuffer > 0 && s.size() < TamanhoBuffer) return M::QuadroCurto;
    if (CaracterFimString > 0 && (s.isEmpty() || s.back().unicode() != CaracterFimString))
        return M::FimErrado;
    // Line ends may start a frame and come again inside it (frames of several lines).
    const int inicio = CaracterInicioString;
    if (inicio > 0 && inicio <= 0xFFFF && inicio != '\r' && inicio != '\n' &&
        s.contains(QChar(char16_t(inicio))))
        return M::QuadroIncompleto;
    if (ProtocoloCapturaPeso == 2) return truTestValido(s) ? M::Nenhum : M::CampoInvalido;
    const qsizetype tamanho = semQuebras(s).size();
    if (std::max<int>(PosicaoInicioPeso, 1) + TamanhoPeso - 1 > tamanho)
        return M::CampoTransbordado;
    if (FormaEnvioPeso != 1 && UtilizaEstabilizacaoBalanca == 1) {
        const bool porBit = PosicaoByteEstabilizacao > 0 && MascaraBitEstabilizacao != 0;
        if ((porBit ? PosicaoByteEstabilizacao : PosicaoCaracterEstabilizacao) > tamanho)
            return M::CampoTransbordado;
    }
    return lerPeso(s) ? M::Nenhum : M::CampoInvalido;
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
    if (t.contains('U')) return false;
    // The number itself must read, or a garbled reply would pass as the previous weight.
    t = semQuebras(s);
    removerPrimeiro(t, '[');
    removerPrimeiro(t, ']');
    if (!t.isEmpty() && t[0] == 'U') t.remove(0, 1);
    t.replace('.', formatoNumerico().separadorDecimal);
    bool ok = false;
    lerNumero(t, &ok);
    return ok;
}

// The frame was checked whole: its weight field reads.
bool TBalanca::lerPesoPosicional(const QString& s) {
    const std::optional<double> peso = lerPeso(s);
    if (!peso) {
        recusar(MotivoRecusa::CampoInvalido);
        return false;
    }
    FPeso = *peso;
    QuantidadeVezesPesoVerificado = FPeso == FPesoAnterior ? QuantidadeVezesPesoVerificado + 1 : 0;
    if (FormaEnvioPeso == 1)
        FPesoEstavel = true;
    else if (UtilizaEstabilizacaoBalanca == 1 && estavelPeloQuadro(s))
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
        processada_ = true;
    } else {
        FPeso = FPesoAnterior;
        FPesoEstavelAnterior = FPesoEstavel;
        processada_ = false;
    }
}

std::optional<double> TBalanca::lerPeso(const QString& s) const {
    const QString w = copia(semQuebras(s), PosicaoInicioPeso, TamanhoPeso);
    if (w.size() < TamanhoPeso) return std::nullopt;  // the field runs past the frame
    return lerCampoPeso(w, CasasDecimaisPeso);
}

QString TBalanca::lerCaracterEstabilizacao(const QString& s) const {
    return copia(semQuebras(s), PosicaoCaracterEstabilizacao, 1);
}

// The stability character, or where the layout has one, the bit of the status byte.
bool TBalanca::estavelPeloQuadro(const QString& s) const {
    if (PosicaoByteEstabilizacao <= 0 || MascaraBitEstabilizacao == 0)
        return lerCaracterEstabilizacao(s) == CaracterPesoEstavel;
    const QString b = copia(semQuebras(s), PosicaoByteEstabilizacao, 1);
    if (b.isEmpty()) return false;
    const bool ligado = (b[0].unicode() & MascaraBitEstabilizacao) != 0;
    return ligado != BitEstabilizacaoIndicaMovimento;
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
