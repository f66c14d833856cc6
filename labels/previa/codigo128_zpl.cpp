#include "codigo128_zpl.h"

#include <algorithm>

namespace pesagem {

namespace {

// Bar and space widths of each symbol value (ISO/IEC 15417), the stop symbol last.
const char* const kPadroes[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

enum Sub { kA, kB, kC };
constexpr int kShift = 98, kCodigoC = 99, kCodigoB = 100, kCodigoA = 101, kFnc1 = 102;
constexpr int kInicio[] = {103, 104, 105};
constexpr int kTrocaPara[] = {kCodigoA, kCodigoB, kCodigoC};
constexpr int kParada = 106;
constexpr int kItemFnc1 = -1;  // FNC1 among the characters of the automatic encoder

bool digito(int c) { return c >= '0' && c <= '9'; }

// The value of a character in subset A or B, -1 where that subset has none.
int valorEm(Sub s, int c) {
    if (c == kItemFnc1) return kFnc1;
    if (c >= 32 && c < (s == kB ? 128 : 96)) return c - 32;
    if (s == kA && c >= 0 && c < 32) return c + 64;
    return -1;
}

size_t digitosSeguidos(const std::vector<int>& v, size_t i) {
    size_t n = 0;
    while (i + n < v.size() && digito(v[i + n])) ++n;
    return n;
}

// Subset A when a control character comes before any lower-case one, else B.
Sub escolherAB(const std::vector<int>& v, size_t i) {
    for (; i < v.size(); ++i) {
        if (valorEm(kB, v[i]) < 0 && valorEm(kA, v[i]) >= 0) return kA;
        if (valorEm(kA, v[i]) < 0 && valorEm(kB, v[i]) >= 0) return kB;
    }
    return kB;
}

void fechar(Codigo128Zpl& r) {
    int soma = r.simbolos[0];
    for (size_t i = 1; i < r.simbolos.size(); ++i) soma += int(i) * r.simbolos[i];
    r.simbolos.push_back(soma % 103);
    r.simbolos.push_back(kParada);
}

// The printer's automatic subsets (modes A and D), ISO/IEC 15417 annex E: subset C for runs of
// four or more digits (after the first digit of an odd run), A or B by the characters ahead.
void automatico(const std::vector<int>& v, Codigo128Zpl& r) {
    const size_t lider = !v.empty() && v[0] == kItemFnc1 ? 1 : 0;
    const size_t n0 = digitosSeguidos(v, lider);
    Sub s = n0 >= 4 || (n0 == 2 && lider + 2 == v.size()) ? kC : escolherAB(v, 0);
    r.simbolos.push_back(kInicio[s]);
    size_t i = 0;
    while (i < v.size()) {
        const int c = v[i];
        if (s == kC) {
            if (c == kItemFnc1) {
                r.simbolos.push_back(kFnc1);
                ++i;
            } else if (digitosSeguidos(v, i) >= 2) {
                r.simbolos.push_back((v[i] - '0') * 10 + v[i + 1] - '0');
                i += 2;
            } else {
                s = escolherAB(v, i);
                r.simbolos.push_back(kTrocaPara[s]);
            }
            continue;
        }
        const size_t d = digitosSeguidos(v, i);
        if (d >= 4) {
            if (d % 2) r.simbolos.push_back(valorEm(s, v[i++]));
            r.simbolos.push_back(kCodigoC);
            s = kC;
            continue;
        }
        if (valorEm(s, c) >= 0) {
            r.simbolos.push_back(valorEm(s, c));
            ++i;
            continue;
        }
        // A character of the other subset: shifted alone when the one after it is not also
        // of that subset only.
        const Sub outro = s == kA ? kB : kA;
        const bool soOutro = i + 1 < v.size() && valorEm(s, v[i + 1]) < 0;
        if (!soOutro && escolherAB(v, i + 1) == s) {
            r.simbolos.push_back(kShift);
            r.simbolos.push_back(valorEm(outro, c));
            ++i;
        } else {
            r.simbolos.push_back(kTrocaPara[outro]);
            s = outro;
        }
    }
}

// Mode N: subset B unless a start code comes first; subsets A and C take the data as digit
// pairs, B as characters; ">x" invocation codes switch subsets and give FNC and the characters
// ZPL reserves. What the printer ignores (a lone digit, a pair with a non-digit) is kept aside.
void semModo(const QByteArray& d, Codigo128Zpl& r) {
    Sub s = kB;
    qsizetype i = 0;
    if (d.size() >= 2 && d[0] == '>' && (d[1] == '9' || d[1] == ':' || d[1] == ';')) {
        s = d[1] == '9' ? kA : d[1] == ':' ? kB : kC;
        i = 2;
    }
    r.simbolos.push_back(kInicio[s]);
    bool deslocado = false;  // after SHIFT, one character of the other subset of A and B
    auto ignorar = [&r](const QByteArray& x) { r.ignorado += QString::fromLatin1(x); };
    while (i < d.size()) {
        const char c = d[i];
        if (c == '>') {
            if (i + 1 >= d.size()) {
                ignorar(">");
                break;
            }
            const char k = d[i + 1];
            i += 2;
            static const QByteArray kSoAB("<0=12345");
            if (s == kC && kSoAB.contains(k)) {
                ignorar(d.mid(i - 2, 2));
                continue;
            }
            switch (k) {
                case '<':
                    r.simbolos.push_back(62);
                    r.legenda += '^';
                    break;
                case '0':
                    r.simbolos.push_back(30);
                    r.legenda += '>';
                    break;
                case '=':
                    r.simbolos.push_back(94);
                    if (s == kB) r.legenda += '~';
                    break;
                case '1':
                    r.simbolos.push_back(95);
                    break;
                case '2':
                    r.simbolos.push_back(96);
                    break;
                case '3':
                    r.simbolos.push_back(97);
                    break;
                case '4':
                    r.simbolos.push_back(kShift);
                    deslocado = true;
                    break;
                case '5':
                    r.simbolos.push_back(kCodigoC);
                    s = kC;
                    break;
                case '6':
                    r.simbolos.push_back(kCodigoB);
                    s = kB;
                    break;  // FNC4 when in B
                case '7':
                    r.simbolos.push_back(kCodigoA);
                    s = kA;
                    break;  // FNC4 when in A
                case '8':
                    r.simbolos.push_back(kFnc1);
                    break;
                default:
                    ignorar(d.mid(i - 2, 2));
            }
            continue;
        }
        const Sub u = deslocado ? (s == kA ? kB : kA) : s;
        deslocado = false;
        if (u == kB) {
            const int v = valorEm(kB, uchar(c));
            if (v < 0)
                ignorar(d.mid(i, 1));
            else {
                r.simbolos.push_back(v);
                r.legenda += QChar(uchar(c));
            }
            ++i;
            continue;
        }
        // A digit pair; a non-digit before it, or a lone digit, is left out.
        if (!digito(c) || i + 1 >= d.size() || d[i + 1] == '>') {
            ignorar(d.mid(i, 1));
            ++i;
            continue;
        }
        if (!digito(d[i + 1])) {
            ignorar(d.mid(i, 2));
            i += 2;
            continue;
        }
        const int v = (c - '0') * 10 + d[i + 1] - '0';
        if (u == kC) {
            r.simbolos.push_back(v);
            r.legenda += QString::fromLatin1(d.mid(i, 2));
        } else if (v < 96) {
            r.simbolos.push_back(v);
            if (v < 64) r.legenda += QChar(v + 32);
        } else {
            ignorar(d.mid(i, 2));
        }
        i += 2;
    }
}

// The GS1 mod 10 check digit of a run of digits: weights 3 and 1 from the right.
char digitoMod10(const QByteArray& digitos) {
    int soma = 0;
    for (qsizetype i = 0; i < digitos.size(); ++i)
        soma += (digitos[i] - '0') * ((digitos.size() - i) % 2 ? 3 : 1);
    return char('0' + (10 - soma % 10) % 10);
}

std::vector<int> caracteres(const QByteArray& d, Codigo128Zpl& r) {
    std::vector<int> v;
    for (const char c : d) {
        if (uchar(c) < 128)
            v.push_back(uchar(c));
        else
            r.ignorado += QChar(uchar(c));
    }
    return v;
}

}  // namespace

std::vector<bool> Codigo128Zpl::modulos() const {
    std::vector<bool> r;
    for (const int s : simbolos) {
        bool barra = true;
        for (const char* w = kPadroes[s]; *w; ++w, barra = !barra)
            r.insert(r.end(), *w - '0', barra);
    }
    return r;
}

Codigo128Zpl codificarCodigo128Zpl(const QByteArray& dados, QChar modo) {
    Codigo128Zpl r;
    if (modo == 'U') {
        // UCC case mode: the first 19 digits, zeros added on the right, and the check digit.
        QByteArray digitos;
        for (const char c : dados)
            if (digito(c)) digitos += c;
        digitos = digitos.left(19).leftJustified(19, '0');
        digitos += digitoMod10(digitos);
        r.simbolos = {kInicio[kC], kFnc1};
        for (int i = 0; i < 20; i += 2)
            r.simbolos.push_back((digitos[i] - '0') * 10 + digitos[i + 1] - '0');
        r.legenda = QString::fromLatin1(digitos);
    } else if (modo == 'D') {
        // UCC/EAN: FNC1 first and for >8; parentheses and spaces printed but not encoded; the
        // check digit of a lone SSCC (00) or GTIN (01, 02) added when it is missing.
        QByteArray limpo = dados;
        limpo.replace("(", "").replace(")", "").replace(" ", "");
        r.legenda = QString::fromLatin1(QByteArray(dados).replace(">8", ""));
        const QByteArray semFnc = QByteArray(limpo).replace(">8", "");
        const bool soDigitos = std::all_of(semFnc.begin(), semFnc.end(), digito);
        if (soDigitos &&
            ((semFnc.startsWith("00") && semFnc.size() == 19) ||
             ((semFnc.startsWith("01") || semFnc.startsWith("02")) && semFnc.size() == 15))) {
            const char v = digitoMod10(semFnc.mid(2));
            limpo += v;
            r.legenda += QChar(v);
        }
        std::vector<int> v{kItemFnc1};
        qsizetype i = 0;
        while (i < limpo.size()) {
            if (limpo[i] == '>' && i + 1 < limpo.size() && limpo[i + 1] == '8') {
                if (i > 0) v.push_back(kItemFnc1);
                i += 2;
            } else {
                const std::vector<int> c = caracteres(limpo.mid(i, 1), r);
                v.insert(v.end(), c.begin(), c.end());
                ++i;
            }
        }
        automatico(v, r);
    } else if (modo == 'A') {
        automatico(caracteres(dados, r), r);
        r.legenda = QString::fromLatin1(dados);
    } else {
        semModo(dados, r);
    }
    fechar(r);
    return r;
}

}  // namespace pesagem
