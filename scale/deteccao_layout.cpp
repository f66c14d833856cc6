#include "deteccao_layout.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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
    int inicio = 0;  // 0-based in the frame body as the parser reads it (line ends left out)
    int tamanho = 0;
    int decimaisTexto = -1;  // digits after a "." or "," inside the field; -1 none
    QList<std::optional<qint64>> valores;
    int distintos() const {
        QSet<qint64> s;
        for (const auto& v : valores)
            if (v) s.insert(*v);
        return int(s.size());
    }
    bool contem(int j) const { return j >= inicio && j < inicio + tamanho; }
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

bool ponto(char c) { return c == '.' || c == ','; }

// The field's values and the digits after its decimal point, from its columns.
void lerCampo(Campo& c, const QList<QByteArray>& quadros) {
    c.valores.clear();
    for (const QByteArray& q : quadros) c.valores << valorCampo(q.mid(c.inicio, c.tamanho));
    c.decimaisTexto = -1;
    int pontos = 0;
    for (int j = c.inicio; j < c.inicio + c.tamanho; ++j) {
        pontos = 0;
        for (const QByteArray& q : quadros)
            if (ponto(q[j])) ++pontos;
        if (pontos >= 0.9 * quadros.size()) c.decimaisTexto = c.inicio + c.tamanho - 1 - j;
    }
}

// The frames as the parser reads them: the body after the start character without its line
// ends. One shorter by a check byte that happened to be a CR or LF is padded at its end (the
// positions before that byte hold); one of any other length is left out.
QList<QByteArray> cortarQuadros(const Periodo& per, const QByteArray& b) {
    QList<QByteArray> todos;
    QHash<qsizetype, int> tamanhos;
    for (qsizetype i : per.inicios) {
        QByteArray q = b.mid(i + 1, per.distancia - 1);
        q.replace("\r", "").replace("\n", "");
        ++tamanhos[q.size()];
        todos << q;
    }
    qsizetype moda = 0;
    for (auto it = tamanhos.begin(); it != tamanhos.end(); ++it)
        if (it.value() > tamanhos.value(moda)) moda = it.key();
    QList<QByteArray> r;
    for (const QByteArray& q : todos)
        if (moda > 0 && (q.size() == moda || q.size() + 1 == moda))
            r << q.leftJustified(moda, '\0');
    return r;
}

// Runs of positions that hold digits (blanks allowed where digits also come, one "." or ","
// inside), each a numeric field. A column of the leading digits is mostly blank while the
// scale is empty, so a few digits among blanks make it numeric.
QList<Campo> camposNumericos(const QList<QByteArray>& quadros) {
    const double n = quadros.size();
    const int tamanho = int(quadros.first().size());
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
            else if (ponto(c))
                ++pontos[c];
        }
        if (digitos >= 0.9 * n ||
            (digitos + brancos >= 0.97 * n && digitos >= std::max(3.0, 0.05 * n)))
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
        bool comPonto = false;
        while (k < tamanho && (tipo[k] == 1 || (tipo[k] == 2 && !comPonto && k + 1 < tamanho &&
                                                tipo[k + 1] == 1))) {
            comPonto = comPonto || tipo[k] == 2;
            ++k;
        }
        c.tamanho = k - j;
        lerCampo(c, quadros);
        campos << c;
        j = k;
    }
    return campos;
}

// A weighing counter: steps by one and goes back at most once (it wraps); a status digit that
// mostly stays put also steps by nought, but falls back each time motion ends.
bool ehSequencia(const Campo& c, const QList<QByteArray>& quadros) {
    int pares = 0, passos = 0, subidas = 0, descidas = 0;
    std::optional<qint64> anterior;  // the last readable number: a garbled frame is skipped
    for (const auto& v : c.valores) {
        if (!v) continue;
        if (anterior) {
            ++pares;
            const qint64 d = *v - *anterior;
            if (d == 0 || d == 1) ++passos;
            if (d == 1) ++subidas;
            if (d < 0) ++descidas;
        }
        anterior = v;
    }
    if (pares < kMinimoQuadros || subidas == 0 || descidas > 1 || passos < 0.95 * pares)
        return false;
    int brancos = 0;
    const int depois = c.inicio + c.tamanho;
    for (const QByteArray& q : quadros)
        if (depois < q.size() && q[depois] == ' ') ++brancos;
    return brancos >= 0.9 * quadros.size();
}

bool constante(const QList<QByteArray>& quadros, int j) {
    return std::all_of(quadros.begin(), quadros.end(),
                       [&](const QByteArray& q) { return q[j] == quadros.first()[j]; });
}

// A status digit beside the weight flips while the weight stays (motion ends, the weight does
// not change); a weight's leading digit never changes alone.
bool mudaSozinha(const QList<QByteArray>& quadros, const Campo& c, int j) {
    int mudancas = 0, sozinhas = 0;
    for (int i = 1; i < quadros.size(); ++i) {
        if (quadros[i][j] == quadros[i - 1][j]) continue;
        ++mudancas;
        bool resto = true;
        for (int k = c.inicio; k < c.inicio + c.tamanho && resto; ++k)
            if (k != j && quadros[i][k] != quadros[i - 1][k]) resto = false;
        if (resto) ++sozinhas;
    }
    return mudancas >= 2 && sozinhas * 2 >= mudancas;
}

// Digits next to the weight that are not the weight's: at its low end a column that never
// changes (a decimals digit, a relay, a tare of zeros), at its high end a status digit.
void recortarPeso(Campo& c, const QList<QByteArray>& quadros) {
    for (bool mudou = true; mudou && c.tamanho > 1;) {
        mudou = false;
        const int ultimo = c.inicio + c.tamanho - 1;
        if (ponto(quadros.first()[ultimo]) || constante(quadros, ultimo)) {
            --c.tamanho;
            mudou = true;
        } else if (mudaSozinha(quadros, c, c.inicio)) {
            ++c.inicio;
            --c.tamanho;
            mudou = true;
        }
    }
    lerCampo(c, quadros);
}

// Constant leading columns worth 100 t or more are no carcass weight's digits (status bytes
// that happen to be digits): the field starts after them.
void cortarColunasAltas(Campo& c, const QList<QByteArray>& quadros, int decimais) {
    auto digitosDepois = [&](int j) {
        int n = 0;
        for (int k = j + 1; k < c.inicio + c.tamanho; ++k)
            if (!ponto(quadros.first()[k])) ++n;
        return n;
    };
    while (c.tamanho > 1 && constante(quadros, c.inicio) &&
           digitosDepois(c.inicio) - decimais >= 5) {
        ++c.inicio;
        --c.tamanho;
    }
    lerCampo(c, quadros);
}

// Frames in a long run of one weight, as a settled carcass or an empty scale gives; a moving
// weight repeats only while the indicator's display holds it. curta: the longest run of a
// non-zero weight that is not long, what stability by repetition must outlast.
QList<bool> emRepouso(const Campo& peso, int& curta) {
    const auto& v = peso.valores;
    QList<int> run(v.size(), 0);
    int maior = 0;
    for (int i = 0; i < v.size();) {
        int k = i + 1;
        while (k < v.size() && v[i] && v[k] == v[i]) ++k;
        for (int m = i; m < k; ++m) run[m] = k - i;
        if (v[i].value_or(0) != 0) maior = std::max(maior, k - i);  // an empty scale waits long
        i = k;
    }
    const int limiar = std::max(8, maior / 2);
    curta = 0;
    QList<bool> r;
    for (int i = 0; i < v.size(); ++i) {
        r << (run[i] >= limiar);
        if (run[i] < limiar && v[i].value_or(0) != 0) curta = std::max(curta, run[i]);
    }
    return r;
}

// One column's characters over the frames with a weight above zero, each with how many of
// those frames were at rest.
struct Coluna {
    QHash<char, QPair<int, int>> porValor;  // frames, of which at rest
    int frames = 0;
    double fracao(char c) const {
        const auto v = porValor.value(c);
        return v.first ? double(v.second) / v.first : 0;
    }
};

Coluna coluna(const QList<QByteArray>& quadros, const Campo& peso, const QList<bool>& repouso,
              int j) {
    Coluna c;
    for (int i = 0; i < quadros.size(); ++i) {
        if (peso.valores[i].value_or(0) == 0) continue;  // the empty scale may carry a zero mark
        auto& v = c.porValor[quadros[i][j]];
        ++v.first;
        if (repouso[i]) ++v.second;
        ++c.frames;
    }
    return c;
}

// A status column has few characters and changes while the weight stays (motion ends a moment
// after the weight settles), or holds two letters or marks; a check character follows the rest
// of the frame, one per weight, and its digits would pass for a status.
bool pareceStatus(const Coluna& c, const QList<QByteArray>& quadros, const Campo& peso, int j) {
    QHash<qint64, char> visto;
    QSet<qint64> pesos;
    bool mudaNoMesmoPeso = false;
    for (int i = 0; i < quadros.size(); ++i) {
        const qint64 v = peso.valores[i].value_or(0);
        if (v == 0) continue;
        pesos.insert(v);
        const auto it = visto.constFind(v);
        if (it == visto.cend())
            visto.insert(v, quadros[i][j]);
        else if (*it != quadros[i][j])
            mudaNoMesmoPeso = true;
    }
    const auto chaves = c.porValor.keys();
    const bool doisSinais = chaves.size() == 2 && !digito(chaves[0]) && !digito(chaves[1]);
    return (mudaNoMesmoPeso || doisSinais) && c.porValor.size() >= 2 && c.porValor.size() <= 8 &&
           c.porValor.size() * 2 <= pesos.size();
}

// The character that marks settled readings: seen on the frames of a weight at rest and not on
// the others. Frames of an empty scale are left out, where a zero mark may stand in its place;
// a character seen only there is the zero mark.
void acharEstabilidade(LayoutDetectado& l, const QList<QByteArray>& quadros, const Campo& peso,
                       const QList<bool>& repouso) {
    double melhor = 0;
    for (int j = 0; j < quadros.first().size(); ++j) {
        if (peso.contem(j)) continue;
        const Coluna c = coluna(quadros, peso, repouso, j);
        if (!pareceStatus(c, quadros, peso, j)) continue;
        char estavel = 0;
        double fracEstavel = -1, outra = 0;
        for (auto it = c.porValor.begin(); it != c.porValor.end(); ++it) {
            const double f = c.fracao(it.key());
            if (f > fracEstavel) {
                if (fracEstavel >= 0) outra = std::max(outra, fracEstavel);
                fracEstavel = f;
                estavel = it.key();
            } else {
                outra = std::max(outra, f);
            }
        }
        if (c.porValor[estavel].first < 0.03 * c.frames || fracEstavel - outra < 0.5 ||
            fracEstavel - outra <= melhor)
            continue;
        melhor = fracEstavel - outra;
        l.posicaoEstab = j + 1;
        l.caracterEstab = QString(QChar(estavel));
        l.caracterZero.clear();
        QHash<char, int> soZero;  // frames, or -1 once seen with a weight
        for (int i = 0; i < quadros.size(); ++i) {
            const char ch = quadros[i][j];
            if (ch == estavel || soZero.value(ch) < 0) continue;
            soZero[ch] = peso.valores[i] == 0 ? soZero.value(ch) + 1 : -1;
        }
        int vezes = 0;
        for (auto it = soZero.begin(); it != soZero.end(); ++it)
            if (it.value() > vezes) {
                vezes = it.value();
                l.caracterZero = QString(QChar(it.key()));
            }
    }
}

// Stability as one bit of a status byte, where other bits of that byte change on their own (a
// centre of zero, a set-point output) and no one character marks the settled frames: the bit that
// holds one value through every settled stretch and the other on the moving frames.
struct BitEstab {
    int mascara = 0;
    bool movimento = false;  // the bit set means moving
    double nota = 0;         // share of resting frames plus share of moving frames it explains
};

std::optional<BitEstab> avaliarBit(const QList<QByteArray>& quadros, const Campo& peso,
                                   const QList<bool>& repouso, int j, int mascara) {
    std::array<int, 2> parado{}, movendo{};
    auto bit = [&](int i) { return (static_cast<unsigned char>(quadros[i][j]) & mascara) ? 1 : 0; };
    for (int i = 0; i < quadros.size(); ++i)
        if (peso.valores[i].value_or(0) != 0) ++(repouso[i] ? parado : movendo)[bit(i)];
    const int parados = parado[0] + parado[1], movendos = movendo[0] + movendo[1];
    if (parados < kMinimoQuadros || movendos < kMinimoQuadros) return std::nullopt;
    const int estavel = parado[1] > parado[0] ? 1 : 0;
    const double fracParado = double(parado[estavel]) / parados;
    const double fracMovendo = double(movendo[1 - estavel]) / movendos;
    QSet<char> dosRepousos;  // the character most frames of a settled stretch show
    // The flag clears a moment after the weight settles and sets a moment before it changes: a
    // settled stretch may begin and end with it, never flip inside, and holds it for the most part.
    for (int i = 0; i < quadros.size();) {
        const std::optional<qint64> v = peso.valores[i];
        if (!repouso[i] || v.value_or(0) == 0) {
            ++i;
            continue;
        }
        int k = i, trocas = 0, comEstavel = 0;
        QHash<char, int> caracteres;
        for (; k < quadros.size() && repouso[k] && peso.valores[k] == v; ++k) {
            if (k > i && bit(k) != bit(k - 1)) ++trocas;
            if (bit(k) == estavel) ++comEstavel;
            ++caracteres[quadros[k][j]];
        }
        if (trocas > 2 || comEstavel * 2 <= k - i) return std::nullopt;
        for (auto it = caracteres.begin(); it != caracteres.end(); ++it)
            if (it.value() * 2 > k - i) dosRepousos.insert(it.key());
        i = k;
    }
    if (fracParado < 0.75 || fracMovendo < 0.9) return std::nullopt;
    // Every character the bit calls settled must be what some settled stretch mostly shows: one
    // seen only moving or at a stretch's edges (motion beside a set-point output in a hex digit)
    // would record a moving weight.
    for (int i = 0; i < quadros.size(); ++i)
        if (peso.valores[i].value_or(0) != 0 && bit(i) == estavel &&
            !dosRepousos.contains(quadros[i][j]))
            return std::nullopt;
    return BitEstab{mascara, estavel == 0, fracParado + fracMovendo};
}

void acharBitEstabilidade(LayoutDetectado& l, const QList<QByteArray>& quadros, const Campo& peso,
                          const QList<bool>& repouso) {
    double melhor = 0;
    for (int j = 0; j < quadros.first().size(); ++j) {
        if (peso.contem(j)) continue;
        const Coluna c = coluna(quadros, peso, repouso, j);
        if (!pareceStatus(c, quadros, peso, j)) continue;
        for (int m = 1; m < 0x100; m <<= 1) {
            const std::optional<BitEstab> b = avaliarBit(quadros, peso, repouso, j, m);
            if (!b || b->nota <= melhor) continue;
            melhor = b->nota;
            l.posicaoByteEstab = j + 1;
            l.mascaraBitEstab = b->mascara;
            l.bitMovimento = b->movimento;
        }
    }
}

// A status column whose settled frames show more than one character and no one bit follows
// motion: neither a stability character nor a bit can say it, and repetition would be a guess.
QString marcaInexprimivel(const QList<QByteArray>& quadros, const Campo& peso,
                          const QList<bool>& repouso) {
    for (int j = 0; j < quadros.first().size(); ++j) {
        if (peso.contem(j)) continue;
        const Coluna c = coluna(quadros, peso, repouso, j);
        if (!pareceStatus(c, quadros, peso, j)) continue;
        QString parados, movendo;
        int cobertos = 0;
        for (auto it = c.porValor.begin(); it != c.porValor.end(); ++it) {
            const double f = c.fracao(it.key());
            const QString ch = "'" + bytesVisiveis(QByteArray(1, it.key())) + "'";
            if (f >= 0.8) parados += (parados.isEmpty() ? "" : ", ") + ch;
            if (f <= 0.4) movendo += (movendo.isEmpty() ? "" : ", ") + ch;
            if (f >= 0.8 || f <= 0.4) cobertos += it.value().first;
        }
        if (parados.count('\'') >= 4 && !movendo.isEmpty() && cobertos >= 0.7 * c.frames)
            return QCoreApplication::translate(
                       "pesagem::DeteccaoLayout",
                       "a estação não consegue ler este formato: a marca de movimento está na "
                       "posição %1 em mais de um caractere (parado %2; em movimento %3), e nenhum "
                       "bit desse byte acompanha o movimento; configure o indicador para um "
                       "formato com um caractere ou um bit de estabilidade")
                .arg(j + 1)
                .arg(parados, movendo);
    }
    return {};
}

bool controle(int c) { return c < 32 && c != 10 && c != 13 && c != 0; }

// The CR or LF that closes the line break after each frame: the line's first character comes
// after it, so the positions are the manual's.
bool fechaLinha(int c, const QByteArray& b) {
    if (c != '\n' && c != '\r') return false;
    int vezes = 0, fecha = 0;
    for (qsizetype i = 0; i + 1 < b.size(); ++i)
        if (b[i] == char(c)) {
            ++vezes;
            if (b[i + 1] != '\n' && b[i + 1] != '\r') ++fecha;
        }
    return vezes > 0 && fecha >= 0.9 * vezes;
}

double bonusInicio(int c, const QByteArray& b) {
    if (controle(c)) return 0.3;
    if (fechaLinha(c, b)) return 0.1;
    // A line end or a decimal point recurs in every frame too, but never starts one.
    if (c == 10 || c == 13 || c == 0 || c == '.' || c == ',') return -0.3;
    if (QChar(c).isLetterOrNumber() || c == ' ') return -0.2;
    if (QByteArray("[{(<@#$*:").contains(char(c))) return 0.15;
    return 0;
}

QString comoTexto(double v, int decimais) { return QString::number(v, 'f', decimais); }

// Decimals from the settled weights: the one count that makes them carcass weights, or the one
// that reads the known weight exactly as the scale showed it.
void decidirDecimais(LayoutDetectado& l, const QList<qint64>& estaveis, const OpcoesDeteccao& o,
                     int decimaisTexto) {
    QList<qint64> v;
    for (qint64 x : estaveis)
        if (x > 0) v << x;
    if (v.isEmpty()) {
        l.decimais = std::max(0, decimaisTexto);
        l.decimaisCertos = false;
        l.falta << QCoreApplication::translate(
            "pesagem::DeteccaoLayout",
            "a captura não tem um peso estável acima de zero: coloque uma carcaça ou um "
            "peso conhecido na balança e capture de novo");
        return;
    }
    std::sort(v.begin(), v.end());
    QList<int> possiveis;
    for (int d = 0; d <= 4; ++d)
        if (decimaisTexto < 0 || d == decimaisTexto) possiveis << d;
    if (o.pesoConhecido) {
        for (int d : possiveis)
            for (qint64 x : v)
                if (std::fabs(x / std::pow(10.0, d) - *o.pesoConhecido) <
                    0.5 * std::pow(10.0, -d)) {
                    l.decimais = d;
                    l.decimaisCertos = true;
                    return;
                }
        l.decimais = possiveis.first();
        l.decimaisCertos = false;
        l.falta << QCoreApplication::translate(
                       "pesagem::DeteccaoLayout",
                       "nenhuma leitura estável da captura mostra o peso conhecido %1 kg: confira "
                       "o peso e capture de novo com ele na balança")
                       .arg(*o.pesoConhecido);
        return;
    }
    const double mediana = double(v[v.size() / 2]);
    QList<int> plausiveis;
    for (int d : possiveis) {
        const double p = mediana / std::pow(10.0, d);
        if (p >= kPesoPlausivelMin && p <= kPesoPlausivelMax) plausiveis << d;
    }
    l.decimais = plausiveis.isEmpty() ? possiveis.first() : plausiveis.first();
    l.decimaisCertos = plausiveis.size() == 1;
    if (l.decimaisCertos) return;
    if (decimaisTexto >= 0) {
        l.falta << QCoreApplication::translate(
                       "pesagem::DeteccaoLayout",
                       "com o ponto decimal dos quadros o peso estável lê %1 kg, que não é peso "
                       "de carcaça: o campo do peso não é este; capture com uma carcaça na "
                       "balança ou diga o peso com --known-weight KG")
                       .arg(comoTexto(mediana / std::pow(10.0, decimaisTexto), decimaisTexto));
        return;
    }
    QStringList s;
    for (int d : plausiveis) s << comoTexto(mediana / std::pow(10.0, d), d);
    l.falta << QCoreApplication::translate(
                   "pesagem::DeteccaoLayout",
                   "os dígitos não dizem onde fica a vírgula (%1 pode ser %2): coloque um peso "
                   "conhecido na balança, capture de novo e diga qual com --known-weight KG")
                   .arg(mediana)
                   .arg(s.isEmpty() ? QCoreApplication::translate("pesagem::DeteccaoLayout",
                                                                  "qualquer valor")
                                    : s.join(QCoreApplication::translate("pesagem::DeteccaoLayout",
                                                                         " ou ")));
}

// The weight: the numeric field after the sequence number that changes most.
std::optional<Campo> escolherPeso(const QList<Campo>& campos, const Campo* sequencia) {
    const Campo* peso = nullptr;
    for (const Campo& c : campos) {
        if (&c == sequencia || (sequencia && c.inicio < sequencia->inicio)) continue;
        if (!peso || c.distintos() > peso->distintos()) peso = &c;
    }
    if (!peso) return std::nullopt;
    return *peso;
}

const Campo* acharSequencia(const QList<Campo>& campos, const QList<QByteArray>& quadros) {
    for (const Campo& c : campos)
        if (&c != &campos.last() && ehSequencia(c, quadros)) return &c;
    return nullptr;
}

// The frame's last character, where every frame ends with the same one.
int caracterFim(const Periodo& per, const QByteArray& b) {
    QHash<char, int> ultimos;
    for (qsizetype i : per.inicios) ++ultimos[b[i + per.distancia - 1]];
    for (auto it = ultimos.begin(); it != ultimos.end(); ++it)
        if (it.value() >= 0.95 * per.inicios.size()) return static_cast<unsigned char>(it.key());
    return -1;
}

// Constant control characters inside the frame: the real start is elsewhere.
double penalidadeControles(const QList<QByteArray>& quadros) {
    for (int j = 0; j + 2 < quadros.first().size(); ++j)
        if (constante(quadros, j) && controle(static_cast<unsigned char>(quadros.first()[j])))
            return 0.2;
    return 0;
}

void decidirEstabilidade(LayoutDetectado& l, const QList<QByteArray>& quadros, const Campo& peso,
                         const OpcoesDeteccao& o) {
    int curta = 0;
    const QList<bool> repouso = emRepouso(peso, curta);
    if (l.formaEnvio != 1) acharEstabilidade(l, quadros, peso, repouso);
    if (l.formaEnvio != 1 && l.posicaoEstab == 0) acharBitEstabilidade(l, quadros, peso, repouso);
    if (l.formaEnvio == 1 || l.posicaoByteEstab > 0) {
        l.estabilizacao = 1;
    } else if (l.posicaoEstab == 0) {
        const QString motivo = marcaInexprimivel(quadros, peso, repouso);
        if (!motivo.isEmpty()) l.falta << motivo;
        // Equal readings beyond the longest a moving weight repeats while the display holds it.
        l.estabilizacao = 0;
        l.verificacoes = std::max(o.verificacoesRepeticao, curta);
    }
    QList<qint64> estaveis;
    for (int i = 0; i < quadros.size(); ++i) {
        if (!peso.valores[i]) continue;
        const bool marcado =
            l.posicaoEstab > 0 && quadros[i][l.posicaoEstab - 1] == l.caracterEstab[0].toLatin1();
        const bool bitMarcado = l.posicaoByteEstab > 0 &&
                                ((static_cast<unsigned char>(quadros[i][l.posicaoByteEstab - 1]) &
                                  l.mascaraBitEstab) != 0) != l.bitMovimento;
        const bool porMarca = l.posicaoEstab > 0 || l.posicaoByteEstab > 0;
        if (l.formaEnvio == 1 || marcado || bitMarcado || (!porMarca && repouso[i]))
            estaveis << *peso.valores[i];
    }
    decidirDecimais(l, estaveis, o, peso.decimaisTexto);
}

std::optional<LayoutDetectado> analisarPosicional(const Periodo& per, const QByteArray& b,
                                                  const OpcoesDeteccao& o) {
    const QList<QByteArray> quadros = cortarQuadros(per, b);
    if (quadros.size() < kMinimoQuadros) return std::nullopt;
    const QList<Campo> campos = camposNumericos(quadros);
    const Campo* sequencia = acharSequencia(campos, quadros);
    std::optional<Campo> peso = escolherPeso(campos, sequencia);
    if (!peso) return std::nullopt;
    recortarPeso(*peso, quadros);
    LayoutDetectado l;
    l.inicio = per.byte;
    l.tamanho = per.distancia - 1;
    l.fim = caracterFim(per, b);
    if (sequencia) {
        l.formaEnvio = 1;
        l.posicaoSequencia = sequencia->inicio + 1;
        l.tamanhoSequencia = sequencia->tamanho + 1;
    }
    decidirEstabilidade(l, quadros, *peso, o);
    cortarColunasAltas(*peso, quadros, l.decimais);
    if (peso->distintos() < 2)
        l.falta << QCoreApplication::translate(
            "pesagem::DeteccaoLayout",
            "o peso não mudou durante a captura: capture enquanto uma carcaça entra e "
            "sai da balança");
    l.posicaoPeso = peso->inicio + 1;
    l.tamanhoPeso = peso->tamanho;
    l.pontuacao = bonusInicio(per.byte, b) - penalidadeControles(quadros);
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

// A start character that only some frames carry (one seen only while the weight moves) cuts few
// of the capture's frames: the station would never see the others.
void penalizarCobertura(LayoutDetectado& l, qsizetype bytes) {
    if (bytes <= 0) return;
    const double cobertura = std::min(1.0, double(l.quadros) * (l.tamanho + 1) / double(bytes));
    l.pontuacao -= 2 * (1 - cobertura);
    if (cobertura < 0.8)
        l.falta << QCoreApplication::translate(
                       "pesagem::DeteccaoLayout",
                       "com este início a estação corta só %1% dos quadros da captura: o "
                       "caractere %2 não está em todos os quadros")
                       .arg(qRound(cobertura * 100))
                       .arg(nomeCaracter(l.inicio));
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
    p.CaracterOsc = caracterZero;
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
    // A frame that ends in no fixed character (a check byte last) must not be held to the old one.
    c.append({"FIM_STRING", nulo(fim < 0, fim)});
    c.append({"CARACTER_ZERADA", nulo(caracterZero.isEmpty(), caracterZero)});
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

QString quadrosDeTamanhoVariavel(const QByteArray& bytes) {
    const char quebra = bytes.count('\n') >= bytes.count('\r') ? '\n' : '\r';
    QList<QByteArray> linhas = bytes.split(quebra);
    if (linhas.size() < 12) return {};
    linhas = linhas.mid(1, linhas.size() - 2);  // the first and last may be cut by the capture
    QHash<qsizetype, int> tamanhos;
    for (const QByteArray& l : linhas) ++tamanhos[l.size()];
    int moda = 0;
    qsizetype menor = std::numeric_limits<qsizetype>::max(), maior = 0;
    for (auto it = tamanhos.begin(); it != tamanhos.end(); ++it) {
        moda = std::max(moda, it.value());
        // A length seen a few times is a kind of frame, not a check byte that was a line end.
        if (it.value() >= 3) {
            menor = std::min(menor, it.key());
            maior = std::max(maior, it.key());
        }
    }
    if (moda >= 0.85 * linhas.size() || maior <= menor) return {};
    return QCoreApplication::translate(
               "pesagem::DeteccaoLayout",
               "a estação não consegue ler este formato: as linhas têm de %1 a %2 caracteres, "
               "conforme o peso, e a estação só corta quadros de tamanho fixo; configure o "
               "indicador para um formato de campos de tamanho fixo")
        .arg(menor + 1)
        .arg(maior + 1);
}

std::vector<LayoutDetectado> detectarLayouts(const QByteArray& bytes, const OpcoesDeteccao& o) {
    std::vector<LayoutDetectado> r;
    if (auto t = analisarTruTest(bytes)) r.push_back(*t);
    for (const Periodo& p : periodos(bytes)) {
        if (r.size() && r.front().protocolo == 2 && (p.byte == '[' || p.byte == ']')) continue;
        if (digito(char(p.byte))) continue;  // a digit cannot be told from the weight's own
        if (auto l = analisarPosicional(p, bytes, o)) r.push_back(*l);
    }
    const QString variavel = quadrosDeTamanhoVariavel(bytes);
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
        if (l.protocolo != 2) {
            l.pontuacao += l.quadros ? double(l.lidos) / l.quadros : 0;
            penalizarCobertura(l, bytes.size());
            if (!variavel.isEmpty()) l.falta << variavel;
        }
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
