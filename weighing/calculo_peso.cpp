#include "calculo_peso.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace pesagem {

namespace {

// A decimal with nine fixed places, read from the double's 15 significant digits: the value the
// database would have received for the bound number.
constexpr int kCasas = 9;
constexpr int64_t kEscala = 1000000000;

int64_t potencia10(int n) {
    int64_t r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

int64_t paraDecimal(double p) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.15g", p);
    // Scientific notation only appears for tiny or huge values; treat them through long double.
    for (const char* c = texto; *c; ++c)
        if (*c == 'e' || *c == 'E') return std::llround(static_cast<long double>(p) * kEscala);
    const bool negativo = texto[0] == '-';
    const char* c = texto + (negativo ? 1 : 0);
    int64_t inteiro = 0, fracao = 0;
    int casas = 0;
    bool arredondarAcima = false;
    for (; *c && *c != '.'; ++c) inteiro = inteiro * 10 + (*c - '0');
    if (*c == '.')
        for (++c; *c; ++c) {
            if (casas < kCasas) {
                fracao = fracao * 10 + (*c - '0');
                ++casas;
            } else if (casas == kCasas) {
                arredondarAcima = *c >= '5';
                ++casas;
            }
        }
    fracao *= potencia10(kCasas - std::min(casas, kCasas));
    int64_t v = inteiro * kEscala + fracao + (arredondarAcima ? 1 : 0);
    return negativo ? -v : v;
}

double paraDouble(int64_t v) { return static_cast<double>(static_cast<long double>(v) / kEscala); }

// ROUND(v, casas), halves away from zero.
int64_t arredondar(int64_t v, int casas) {
    const int64_t passo = potencia10(kCasas - casas);
    const int64_t resto = std::llabs(v) % passo;
    int64_t base = std::llabs(v) - resto;
    if (resto * 2 >= passo) base += passo;
    return v < 0 ? -base : base;
}

// MOD(m, n) = m - n * FLOOR(m / n).
int64_t modulo(int64_t m, int64_t n) {
    int64_t q = m / n;
    if ((m % n != 0) && ((m < 0) != (n < 0))) --q;
    return m - n * q;
}

}  // namespace

double arredondarDecimal(double peso, int casas) {
    if (casas < 0 || casas > kCasas) return peso;
    return paraDouble(arredondar(paraDecimal(peso), casas));
}

double arredondarPeso(int d, int i, double p) {
    const bool intervaloValido = i == 1 || i == 2 || (i == 5 && d >= 1 && d <= 3);
    if (!intervaloValido || d < 0 || d > kCasas) return p;
    const int64_t passo = i * potencia10(kCasas - d);  // i / 10^d
    const int64_t r = arredondar(paraDecimal(p), d);
    const int64_t m = modulo(r, passo);
    if (m == 0) return paraDouble(r);
    if (i == 5) return paraDouble(arredondar(paraDecimal(p), d == 1 ? 0 : d - 1));
    return paraDouble(r + m);
}

double deduzirFator(const FatoresPesagem& f, double w, const QString& sexo, double& fatorGravar) {
    if (f.tipo_fator == "K") {
        if (w > 3.0 * f.fator) {
            fatorGravar = f.fator;
            return w - f.fator;
        }
    } else if (f.tipo_fator == "P") {
        if (f.fator / 100.0 * w * 3 < w) {
            fatorGravar = f.fator;
            return w - w * f.fator * f.k / 100.0;
        }
    } else if (f.tipo_fator == "A") {
        if (f.fator / 100.0 * w * 3 < w) {
            const double percentual = sexo == "M" ? f.fator_macho : f.fator_femea;
            fatorGravar = percentual;
            // Ties go to the even hundredth, as the rounding of the original routine did.
            return w - std::nearbyint(percentual / 100.0 * w * 100.0) / 100.0;
        }
    }
    return w;
}

}  // namespace pesagem
