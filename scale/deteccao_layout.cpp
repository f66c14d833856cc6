#include "deteccao_layout.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

#include "captura_balanca.h"

namespace pesagem {

namespace {

constexpr int kMinimoQuadros = 5;
// A half or whole carcass weighs within this (kg): what decides decimals without a known weight.
constexpr double kPesoPlausivelMin = 30, kPesoPlausivelMax = 500;

bool digito(char c) { return c >= '0' && c <= '9'; }

// A byte that recurs at one distance most of the time: a frame start and the frame's length.
struct Periodo {
    int byte = 0;
    int distancia = 0;
    QList<qsizetype> inicios;  // occurrences followed by the next one at that distance
};

std::vector<Periodo> periodos(const QByteArray& b) {
    std::array<QList<qsizetype>, 256> pos;
    for (qsizetype i = 0; i < b.size(); ++i) pos[static_cast<unsigned char>(b[i])] << i;
    std::vector<Periodo> r;
    for (int c = 0; c < 256; ++c) {
        const QList<qsizetype>& p = pos[c];
        if (p.size() < kMinimoQuadros + 1) continue;
        QHash<qsizetype, int> contagem;
        for (int i = 1; i < p.size(); ++i) ++contagem[p[i] - p[i - 1]];
        qsizetype moda = 0;
        int vezes = 0;
        for (auto it = contagem.begin(); it != contagem.end(); ++it)
            if (it.value() > vezes || (it.value() == vezes && it.key() < moda)) {
                moda = it.key();
                vezes = it.value();
            }
        if (moda < 3 || moda > 201 || vezes < kMinimoQuadros || vezes < 0.6 * (p.size() - 1))
            continue;
        Periodo per{c, int(moda), {}};
        for (int i = 0; i + 1 < p.size(); ++i)
            if (p[i + 1] - p[i] == moda) per.inicios << p[i];
        r.push_back(per);
    }
    return r;
}

struct Campo {
    int inicio = 0;  // 0-based in the frame body
    int tamanho = 0;
    int decimaisTexto = -1;  // digits after a "." or "," inside the field; -1 none
    QList<std::optional<qint64>> valores;
    int distintos() const {
        QSet<qint64> s;
        for (const auto& v : valores)
            if (v) s.insert(*v);
        return int(s.size());
    }
};

std::optional<qint64> valorCampo(const QByteArray& f) {
    QByteArray d;
    for (char c : f) {
        if (digito(c))
            d += c;
        else if (c != ' ' && c != '.' && c != ',')
            return std::nullopt;
    }
    if (d.isEmpty()) return std::nullopt;
    bool ok = false;
    const qint64 v = d.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// Runs of positions that hold digits (blanks allowed where digits also come, one "." or ","
// inside), each a numeric field.
QList<Campo> camposNumericos(const QList<QByteArray>& quadros, int tamanho) {
    const double n = quadros.size();
    QList<int> tipo(tamanho, 0);  // 1 digits, 2 decimal point
    for (int j = 0; j < tamanho; ++j) {
        int digitos = 0, brancos = 0;
        QHash<char, int> pontos;
        for (const QByteArray& q : quadros) {
            const char c = q[j];
            if (digito(c))
                ++digitos;
            else if (c == ' ')
                ++brancos;
            else if (c == '.' || c == ',')
                ++pontos[c];
        }
        if (digitos >= 0.9 * n || (digitos + brancos >= 0.95 * n && digitos >= 0.3 * n))
            tipo[j] = 1;
        for (auto it = pontos.begin(); it != pontos.end(); ++it)
            if (it.value() >= 0.9 * n) tipo[j] = 2;
    }
    QList<Campo> campos;
    for (int j = 0; j < tamanho;) {
        if (tipo[j] != 1) {
            ++j;
            continue;
        }
        Campo c;
        c.inicio = j;
        int k = j;
        while (k < tamanho && (tipo[k] == 1 || (tipo[k] == 2 && c.decimaisTexto < 0 &&
                                                k + 1 < tamanho && tipo[k + 1] == 1))) {
            if (tipo[k] == 2)
                c.decimaisTexto = 0;
            else if (c.decimaisTexto >= 0)
                ++c.decimaisTexto;
            ++k;
        }
        c.tamanho = k - j;
        for (const QByteArray& q : quadros) c.valores << valorCampo(q.mid(c.inicio, c.tamanho));
        campos << c;
        j = k;
    }
    return campos;
}

// A weighing counter: never goes back and steps by one.
bool ehSequencia(const Campo& c, const QList<QByteArray>& quadros) {
    int pares = 0, passos = 0, subidas = 0;
    std::optional<qint64> anterior;  // the last readable number: a garbled frame is skipped
    for (const auto& v : c.valores) {
        if (!v) continue;
        if (anterior) {
            ++pares;
            const qint64 d = *v - *anterior;
            if (d == 0 || d == 1) ++passos;
            if (d == 1) ++subidas;
        }
        anterior = v;
    }
    if (pares < kMinimoQuadros || subidas == 0 || passos < 0.95 * pares) return false;
    int brancos = 0;
    const int depois = c.inicio + c.tamanho;
    for (const QByteArray& q : quadros)
        if (depois < q.size() && q[depois] == ' ') ++brancos;
    return brancos >= 0.9 * quadros.size();
}

bool controle(int c) { return c < 32 && c != 10 && c != 13 && c != 0; }

double bonusInicio(int c) {
    if (controle(c)) return 0.3;
    // A line end or a decimal point recurs in every frame too, but never starts one.
    if (c == 10 || c == 13 || c == 0 || c == '.' || c == ',') return -0.3;
    if (QChar(c).isLetterOrNumber() || c == ' ') return -0.2;
    if (QByteArray("[{(<@#$*:").contains(char(c))) return 0.15;
    return 0;
}

// Decimals from the settled weights: the one count that makes them carcass weights, or the one
// that matches the known weight.
void decidirDecimais(LayoutDetectado& l, const QList<qint64>& estaveis, const OpcoesDeteccao& o) {
    QList<qint64> v;
    for (qint64 x : estaveis)
        if (x > 0) v << x;
    if (v.isEmpty()) {
        l.decimais = 0;
        l.decimaisCertos = false;
        l.falta << QCoreApplication::translate(
            "pesagem::DeteccaoLayout",
            "a captura não tem um peso estável acima de zero: coloque uma carcaça ou um "
            "peso conhecido na balança e capture de novo");
        return;
    }
    std::sort(v.begin(), v.end());
    if (o.pesoConhecido) {
        for (int d = 0; d <= 4; ++d)
            for (qint64 x : v)
                if (std::fabs(x / std::pow(10.0, d) - *o.pesoConhecido) <=
                    std::max(0.005 * *o.pesoConhecido, std::pow(10.0, -d))) {
                    l.decimais = d;
                    l.decimaisCertos = true;
                    return;
                }
        l.decimais = 0;
        l.decimaisCertos = false;
        l.falta << QCoreApplication::translate(
                       "pesagem::DeteccaoLayout",
                       "nenhuma leitura estável da captura é o peso conhecido %1 kg com 0 a 4 "
                       "decimais: confira o peso e capture de novo com ele na balança")
                       .arg(*o.pesoConhecido);
        return;
    }
    const double mediana = double(v[v.size() / 2]);
    QList<int> plausiveis;
    for (int d = 0; d <= 4; ++d) {
        const double p = mediana / std::pow(10.0, d);
        if (p >= kPesoPlausivelMin && p <= kPesoPlausivelMax) plausiveis << d;
    }
    l.decimais = plausiveis.isEmpty() ? 0 : plausiveis.first();
    l.decimaisCertos = plausiveis.size() == 1;
    if (!l.decimaisCertos)
        l.falta << QCoreApplication::translate(
                       "pesagem::DeteccaoLayout",
                       "os dígitos não dizem onde fica a vírgula (%1 pode ser %2): coloque um peso "
                       "conhecido na balança, capture de novo e diga qual com --known-weight KG")
                       .arg(mediana)
                       .arg(plausiveis.isEmpty()
                                ? QCoreApplication::translate("pesagem::DeteccaoLayout",
                                                              "qualquer valor")
                                : [&] {
                                      QStringList s;
                                      for (int d : plausiveis)
                                          s << QString::number(mediana / std::pow(10.0, d), 'f', d);
                                      return s.join(QCoreApplication::translate(
                                          "pesagem::DeteccaoLayout", " ou "));
                                  }());
}

std::optional<LayoutDetectado> analisarPosicional(const Periodo& per, const QByteArray& b,
                                                  const OpcoesDeteccao& o) {
    const int tamanho = per.distancia - 1;
    QList<QByteArray> quadros;
    for (qsizetype i : per.inicios) quadros << b.mid(i + 1, tamanho);
    if (quadros.size() < kMinimoQuadros) return std::nullopt;
    QList<Campo> campos = camposNumericos(quadros, tamanho);
    if (campos.isEmpty()) return std::nullopt;
    LayoutDetectado l;
    l.inicio = per.byte;
    l.tamanho = tamanho;
    const Campo* sequencia = nullptr;
    for (const Campo& c : campos)
        if (&c != &campos.last() && ehSequencia(c, quadros)) {
            sequencia = &c;
            break;
        }
    const Campo* peso = nullptr;
    for (const Campo& c : campos) {
        if (&c == sequencia || (sequencia && c.inicio < sequencia->inicio)) continue;
        if (!peso || c.distintos() > peso->distintos()) peso = &c;
    }
    if (!peso) return std::nullopt;
    if (peso->distintos() < 2)
        l.falta << QCoreApplication::translate(
            "pesagem::DeteccaoLayout",
            "o peso não mudou durante a captura: capture enquanto uma carcaça entra e "
            "sai da balança");
    l.posicaoPeso = peso->inicio + 1;
    l.tamanhoPeso = peso->tamanho;
    if (sequencia) {
        l.formaEnvio = 1;
        l.posicaoSequencia = sequencia->inicio + 1;
        l.tamanhoSequencia = sequencia->tamanho + 1;
    }
    // The character that marks settled readings: the one seen when the weight repeats.
    QList<bool> repete;
    for (int i = 0; i < quadros.size(); ++i)
        repete << (i > 0 && peso->valores[i] && peso->valores[i] == peso->valores[i - 1]);
    double melhorSeparacao = 0;
    for (int j = 0; j < tamanho && !sequencia; ++j) {
        if (j >= peso->inicio && j < peso->inicio + peso->tamanho) continue;
        QHash<char, QPair<int, int>> porValor;  // frames, of which repeating
        for (int i = 0; i < quadros.size(); ++i) {
            auto& v = porValor[quadros[i][j]];
            ++v.first;
            if (repete[i]) ++v.second;
        }
        if (porValor.size() < 2 || porValor.size() > 3) continue;
        char estavel = 0;
        double fracEstavel = -1, outra = 0;
        for (auto it = porValor.begin(); it != porValor.end(); ++it) {
            if (it.value().first < 0.03 * quadros.size() || digito(it.key())) {
                fracEstavel = -2;
                break;
            }
            const double f = double(it.value().second) / it.value().first;
            if (f > fracEstavel) {
                if (fracEstavel >= 0) outra = std::max(outra, fracEstavel);
                fracEstavel = f;
                estavel = it.key();
            } else {
                outra = std::max(outra, f);
            }
        }
        if (fracEstavel < 0 || fracEstavel - outra <= melhorSeparacao || fracEstavel - outra < 0.3)
            continue;
        melhorSeparacao = fracEstavel - outra;
        l.posicaoEstab = j + 1;
        l.caracterEstab = QString(QChar(estavel));
        l.caracterZero.clear();
        for (auto it = porValor.begin(); it != porValor.end(); ++it) {
            if (it.key() == estavel) continue;
            bool soZero = true;
            for (int i = 0; i < quadros.size() && soZero; ++i)
                if (quadros[i][j] == it.key() && peso->valores[i].value_or(1) != 0) soZero = false;
            if (soZero) l.caracterZero = QString(QChar(it.key()));
        }
    }
    if (sequencia) {
        l.estabilizacao = 1;
    } else if (l.posicaoEstab == 0) {
        l.estabilizacao = 0;
        l.verificacoes = o.verificacoesRepeticao;
    }
    const QByteArray& ultimo = quadros.first();
    int iguais = 0;
    for (const QByteArray& q : quadros)
        if (q.back() == ultimo.back()) ++iguais;
    if (iguais >= 0.95 * quadros.size()) l.fim = static_cast<unsigned char>(ultimo.back());
    if (peso->decimaisTexto >= 0) {
        l.decimais = peso->decimaisTexto;
    } else {
        QList<qint64> estaveis;
        for (int i = 0; i < quadros.size(); ++i) {
            if (!peso->valores[i]) continue;
            const bool marcado = l.posicaoEstab > 0 &&
                                 quadros[i][l.posicaoEstab - 1] == l.caracterEstab[0].toLatin1();
            if (sequencia || marcado || (l.posicaoEstab == 0 && repete[i]))
                estaveis << *peso->valores[i];
        }
        decidirDecimais(l, estaveis, o);
    }
    // Constant control characters inside the frame: the real start is elsewhere.
    double penalidade = 0;
    for (int j = 0; j + 2 < tamanho; ++j) {
        int iguaisJ = 0;
        for (const QByteArray& q : quadros)
            if (q[j] == ultimo[j]) ++iguaisJ;
        if (iguaisJ >= 0.9 * quadros.size() && controle(static_cast<unsigned char>(ultimo[j])))
            penalidade = 0.2;
    }
    l.pontuacao = bonusInicio(per.byte) - penalidade;
    return l;
}

// Bracketed replies of a Tru-Test indicator: "[", an optional "U", a number, "]".
std::optional<LayoutDetectado> analisarTruTest(const QByteArray& b) {
    static const QRegularExpression re(QStringLiteral("\\[U?-?(\\d+)(?:\\.(\\d+))?\\]"));
    QHash<int, int> tamanhos, decimais;
    int respostas = 0;
    qsizetype cobertos = 0;  // characters inside replies
    const QString texto = QString::fromLatin1(b);
    for (auto it = re.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        ++respostas;
        cobertos += m.capturedLength(0);
        ++tamanhos[int(m.capturedLength(0)) - 1];
        ++decimais[int(m.capturedLength(2))];
    }
    if (respostas < kMinimoQuadros) return std::nullopt;
    auto moda = [](const QHash<int, int>& h) {
        int melhor = 0, vezes = -1;
        for (auto it = h.begin(); it != h.end(); ++it)
            if (it.value() > vezes) {
                melhor = it.key();
                vezes = it.value();
            }
        return melhor;
    };
    LayoutDetectado l;
    l.protocolo = 2;
    l.inicio = '[';
    l.tamanho = moda(tamanhos);
    l.decimais = moda(decimais);
    l.posicaoPeso = 1;
    l.tamanhoPeso = l.tamanho - 1;
    l.estabilizacao = 1;
    // The station accepts a reply only on its third equal arrival, so the share of frames it reads
    // says little here; the share of the bytes that are replies says how well this explains them.
    qsizetype semQuebras = 0;
    for (QChar ch : texto)
        if (ch != '\r' && ch != '\n') ++semQuebras;
    l.pontuacao = 0.3 + double(cobertos) / std::max<qsizetype>(1, semQuebras);
    return l;
}

QString nomeCaracter(int c) {
    if (c < 0) return QCoreApplication::translate("pesagem::DeteccaoLayout", "variável");
    const QString visivel = bytesVisiveis(QByteArray(1, char(c)));
    return QStringLiteral("%1 (%2)").arg(c < 33 ? visivel : "'" + visivel + "'").arg(c);
}

}  // namespace

bool colunaSoDoItem(const QString& coluna) {
    static const QStringList so = {"TAMANHO_BUFFER", "PROTOCOLO_CAPTURA_PESO", "FORMA_ENVIO_PESO",
                                   "POSICAO_INICIO_SEQ_PESAGEM", "TAMANHO_SEQ_PESAGEM"};
    return so.contains(coluna);
}

TParametrizacaoPeriferico LayoutDetectado::aplicadoA(const TParametrizacaoPeriferico& base) const {
    TParametrizacaoPeriferico p = base;
    p.CaracterInicio = inicio;
    p.CaracterFim = std::max(fim, 0);  // an end the frames do not share would refuse them
    p.TamanhoBuffer = tamanho;
    p.protocoloCapturaPeso = qint16(protocolo);
    p.PosicoesInicioPeso = posicaoPeso;
    p.TamanhoString = tamanhoPeso;
    p.NumeroDecimais = decimais;
    p.UtilizaEstabilizacaoBalanca = estabilizacao;
    p.PosicoesInicioEstab = posicaoEstab;
    p.CaracterEstab = caracterEstab;
    p.PosicaoByteEstab = posicaoByteEstab;
    p.MascaraBitEstab = mascaraBitEstab;
    p.BitEstabMovimento = bitMovimento;
    if (!caracterZero.isEmpty()) p.CaracterOsc = caracterZero;
    if (estabilizacao == 0) p.QuantidadeVerificacaoPeso = verificacoes;
    p.FormaEnvioPeso = formaEnvio;
    p.PosicaoInicioIndicadorPesagem = posicaoSequencia;
    p.TamanhoIndicadorPesagem = tamanhoSequencia;
    return p;
}

QList<QPair<QString, QVariant>> LayoutDetectado::colunas() const {
    auto nulo = [](bool vazio, const QVariant& v) { return vazio ? QVariant() : v; };
    QList<QPair<QString, QVariant>> c = {
        {"INICIO_STRING", inicio},
        {"TAMANHO_BUFFER", tamanho},
        {"PROTOCOLO_CAPTURA_PESO", protocolo},
        {"POSICOES_PESO", posicaoPeso},
        {"TAMANHO_STRING", tamanhoPeso},
        {"NUMERO_DECIMAIS", decimais},
        {"UTILIZA_ESTABILIZACAO_BALANCA", estabilizacao},
        {"POSICOES_ESTAB", nulo(posicaoEstab == 0, posicaoEstab)},
        {"CARACTER_ESTAB", nulo(caracterEstab.isEmpty(), caracterEstab)},
        {"POSICAO_BYTE_ESTAB", nulo(posicaoByteEstab == 0, posicaoByteEstab)},
        {"MASCARA_BIT_ESTAB", nulo(posicaoByteEstab == 0, mascaraBitEstab)},
        {"BIT_ESTAB_MOVIMENTO", nulo(posicaoByteEstab == 0, int(bitMovimento))},
        {"FORMA_ENVIO_PESO", formaEnvio},
        {"POSICAO_INICIO_SEQ_PESAGEM", nulo(formaEnvio != 1, posicaoSequencia)},
        {"TAMANHO_SEQ_PESAGEM", nulo(formaEnvio != 1, tamanhoSequencia)},
    };
    c.append({"FIM_STRING", nulo(fim < 0, fim)});
    if (!caracterZero.isEmpty()) c.append({"CARACTER_ZERADA", caracterZero});
    if (estabilizacao == 0) c.append({"QUANTIDADE_VERIFICACAO_PESO", verificacoes});
    return c;
}

QString LayoutDetectado::descricao() const {
    if (protocolo == 2)
        return QCoreApplication::translate(
                   "pesagem::DeteccaoLayout",
                   "respostas Tru-Test: início %1, %2 caracteres, %3 decimais")
            .arg(nomeCaracter(inicio))
            .arg(tamanho)
            .arg(decimais);
    QString s = QCoreApplication::translate(
                    "pesagem::DeteccaoLayout",
                    "início %1, %2 caracteres, peso na posição %3 com %4 dígitos e %5 decimais")
                    .arg(nomeCaracter(inicio))
                    .arg(tamanho)
                    .arg(posicaoPeso)
                    .arg(tamanhoPeso)
                    .arg(decimais);
    if (formaEnvio == 1)
        s += QCoreApplication::translate("pesagem::DeteccaoLayout",
                                         ", número da pesagem na posição %1 (%2 com o branco)")
                 .arg(posicaoSequencia)
                 .arg(tamanhoSequencia);
    else if (estabilizacao == 1 && posicaoByteEstab > 0)
        s += QCoreApplication::translate("pesagem::DeteccaoLayout",
                                         ", %1 com o bit 0x%2 do byte na posição %3")
                 .arg(bitMovimento
                          ? QCoreApplication::translate("pesagem::DeteccaoLayout", "em movimento")
                          : QCoreApplication::translate("pesagem::DeteccaoLayout", "estável"))
                 .arg(mascaraBitEstab, 2, 16, QChar('0'))
                 .arg(posicaoByteEstab);
    else if (estabilizacao == 1)
        s += QCoreApplication::translate("pesagem::DeteccaoLayout",
                                         ", estável com '%1' na posição %2")
                 .arg(caracterEstab)
                 .arg(posicaoEstab);
    else
        s += QCoreApplication::translate("pesagem::DeteccaoLayout",
                                         ", estável por repetição (%1 leituras iguais)")
                 .arg(verificacoes);
    if (!caracterZero.isEmpty())
        s += QCoreApplication::translate("pesagem::DeteccaoLayout", ", zerada com '%1'")
                 .arg(caracterZero);
    if (fim >= 0)
        s += QCoreApplication::translate("pesagem::DeteccaoLayout", ", termina com %1")
                 .arg(nomeCaracter(fim));
    return s;
}

std::vector<LayoutDetectado> detectarLayouts(const QByteArray& bytes, const OpcoesDeteccao& o) {
    std::vector<LayoutDetectado> r;
    if (auto t = analisarTruTest(bytes)) r.push_back(*t);
    for (const Periodo& p : periodos(bytes)) {
        if (r.size() && r.front().protocolo == 2 && (p.byte == '[' || p.byte == ']')) continue;
        if (digito(char(p.byte))) continue;  // a digit cannot be told from the weight's own
        if (auto l = analisarPosicional(p, bytes, o)) r.push_back(*l);
    }
    // Each candidate read through the station's parser: what it would make of the capture.
    TParametrizacaoPeriferico base;
    base.Parametrizado = true;
    for (LayoutDetectado& l : r) {
        LeitorQuadros leitor(l.aplicadoA(base), false);
        l.leituras = leitor.receber(bytes);
        l.quadros = int(l.leituras.size());
        l.lidos = int(std::count_if(l.leituras.begin(), l.leituras.end(),
                                    [](const LeituraQuadro& q) { return q.processado; }));
        const bool algumEstavel = std::any_of(
            l.leituras.begin(), l.leituras.end(),
            [](const LeituraQuadro& q) { return q.processado && q.estavel && q.peso > 0; });
        if (l.protocolo != 2) l.pontuacao += l.quadros ? double(l.lidos) / l.quadros : 0;
        if (algumEstavel) l.pontuacao += 0.2;
        if (l.decimaisCertos) l.pontuacao += 0.1;
        l.pontuacao -= 0.1 * l.falta.size();
    }
    std::stable_sort(r.begin(), r.end(), [](const LayoutDetectado& a, const LayoutDetectado& b) {
        return a.pontuacao > b.pontuacao;
    });
    return r;
}

}  // namespace pesagem
