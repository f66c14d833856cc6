// Interval rounding and weight-deduction factors.
#include <gtest/gtest.h>

#include "calculo_peso.h"

using namespace pesagem;

// The expected values come from rounding to the decimals and then going up to the next multiple of
// the interval: 123.74 becomes 123.7 and then 124.0, though 123.5 is nearer.
TEST(ArredondarPeso, intervalosComASemanticaDoBanco) {
    struct Caso {
        int decimais, intervalo;
        double peso, esperado;
    };
    // Interval 5 with 0 or 4 decimals, and intervals 3 and 10, return the weight untouched,
    // without even rounding it.
    const Caso casos[] = {
        {1, 5, 123.46, 123.5},   {1, 5, 123.74, 124.0},  {1, 2, 123.34, 123.4},
        {1, 1, 123.34, 123.3},   {1, 1, 123.35, 123.4},  {2, 2, 10.013, 10.02},
        {2, 5, 10.07, 10.1},     {3, 5, 1.2346, 1.235},  {1, 2, 0.15, 0.2},
        {0, 5, 123.46, 123.46},  {4, 5, 123.46, 123.46}, {1, 3, 123.46, 123.46},
        {1, 10, 7.77, 7.77},     {0, 1, 2.5, 3.0},       {0, 2, 3.4, 4.0},
        // Binary floating point gets these wrong: 0.3 is a multiple of 0.1 and MOD is exact.
        {1, 1, 0.1 + 0.2, 0.3},  {2, 2, 1.1 * 3, 3.3},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(arredondarPeso(c.decimais, c.intervalo, c.peso), c.esperado)
            << c.decimais << " casas, intervalo " << c.intervalo << ", " << c.peso;
}

// The negative case tells rounding away from zero from rounding up, which would give -2.34.
TEST(ArredondarDecimal, metadesParaLongeDoZero) {
    EXPECT_DOUBLE_EQ(arredondarDecimal(2.345, 2), 2.35);
    EXPECT_DOUBLE_EQ(arredondarDecimal(-2.345, 2), -2.35);
    EXPECT_DOUBLE_EQ(arredondarDecimal(1.00005, 4), 1.0001);
    EXPECT_DOUBLE_EQ(arredondarDecimal(253.9999, 4), 253.9999);
}

TEST(DeduzirFator, tiposEGuardas) {
    struct Caso {
        FatoresPesagem f;
        const char* sexo;
        double peso, esperado, fatorGravado;
    };
    // For type A the sex picks the percentage, 2.5 for M and 1.0 for F.
    const Caso casos[] = {
        {{"K", 10, 0, 0, 0}, "M", 30.0, 30.0, -1},       // 30 is not greater than 3 x 10
        {{"K", 10, 0, 0, 0}, "M", 30.1, 20.1, 10},
        {{"P", 2, 0.5, 0, 0}, "F", 200.0, 198.0, 2},     // 200 x 2 x 0.5 / 100
        {{"P", 34, 1, 0, 0}, "F", 200.0, 200.0, -1},     // 34 is not under 33 1/3
        {{"A", 0, 0, 2.5, 1.0}, "M", 101.3, 98.77, 2.5}, // 2.5325 kg rounds to 2.53
        {{"A", 0, 0, 2.5, 1.0}, "F", 100.0, 99.0, 1.0},
        {{"A", 40, 0, 2.5, 1.0}, "M", 101.3, 101.3, -1}, // the integer factor is what is tested
        {{"X", 5, 5, 5, 5}, "M", 100.0, 100.0, -1},
        {{"K", 0, 0, 0, 0}, "M", 100.0, 100.0, 0},       // no factor row: nothing deducted
    };
    for (const Caso& c : casos) {
        // Starts at a value no factor has, so an expected -1 shows that a rejected factor leaves
        // gravar alone, while the last case does write 0.
        double gravar = -1;
        // A tolerance, since differences such as 30.1 - 10 are not exact in binary.
        EXPECT_NEAR(deduzirFator(c.f, c.peso, c.sexo, gravar), c.esperado, 1e-9)
            << c.f.tipo_fator.toStdString() << " " << c.peso;
        EXPECT_DOUBLE_EQ(gravar, c.fatorGravado) << c.f.tipo_fator.toStdString() << " " << c.peso;
    }
}
