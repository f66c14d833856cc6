// The frame parser: cutting the stream into frames and reading weights and stability.
#include <gtest/gtest.h>

#include <QLocale>
#include <QRandomGenerator>
#include <cmath>

#include "balanca.h"
#include "formato_numerico.h"

using namespace pesagem;

namespace {

// The demo workstation's layout: STX, stability "E" at 1, six digits at 2 with one decimal.
TBalanca balancaPadrao() {
    TBalanca b;
    b.CaracterInicioString = 2;
    b.TamanhoBuffer = 12;
    b.PosicaoCaracterEstabilizacao = 1;
    b.CaracterPesoEstavel = "E";
    b.PosicaoInicioPeso = 2;
    b.TamanhoPeso = 6;
    b.CasasDecimaisPeso = 1;
    b.UtilizaEstabilizacaoBalanca = 1;
    b.QuantidadeVerificacoesPeso = 3;
    return b;
}

QString quadro(const char* digitos, char estab = 'E') {
    return QString(QChar(estab)) + digitos + " kg\r\n";
}

const QString STX(QChar(2));

struct FormatoPadrao {  // every test starts from the station's own format
    FormatoPadrao() { ajustarFormatoNumerico(); }
    ~FormatoPadrao() { ajustarFormatoNumerico(); }
};

}  // namespace

TEST(GeraStringLeitura, cortaQuadrosComoOsPassosDizem) {
    struct Passo {
        QString recebido, quadro, buffer;
    };
    struct Caso {
        const char* nome;
        int tamanho, inicio;
        QList<Passo> passos;
    };
    const QString alfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25 characters
    const QString semInicio = quadro("012345") + quadro("012345");
    const Caso casos[] = {
        {"tamanho 0 vale 25", 0, 2, {{"xy" + STX + alfabeto + "zw", alfabeto, "zw"}}},
        {"inicio 0 nunca casa com texto", 12, 0, {{semInicio, "", semInicio}}},
        {"curto demais espera", 12, 2, {{STX + "E01", "", STX + "E01"}}},
        {"parcial: lixo antes do inicio sai",
         12,
         2,
         {{"lixo lixo" + STX + "E0123", "", STX + "E0123"}, {"45 kg\r\n", quadro("012345"), ""}}},
        {"dois quadros: um por chamada",
         12,
         2,
         {{STX + quadro("000100") + STX + quadro("000200"), quadro("000100"),
           STX + quadro("000200")},
          {"", quadro("000200"), ""}}},
        {"sem inicio fica o texto", 12, 2, {{"abcdefghijklmno", "", "abcdefghijklmno"}}},
    };
    for (const Caso& c : casos) {
        TBalanca b;
        b.TamanhoBuffer = qint16(c.tamanho);
        b.CaracterInicioString = c.inicio;
        int i = 0;
        for (const Passo& p : c.passos) {
            EXPECT_EQ(b.geraStringLeitura(p.recebido), p.quadro) << c.nome << " passo " << i;
            EXPECT_EQ(b.buffer(), p.buffer) << c.nome << " passo " << i;
            ++i;
        }
    }
}

TEST(GeraStringLeitura, bufferGuardaSoOs200MaisNovos) {
    TBalanca b = balancaPadrao();
    QString texto;
    for (int i = 0; i < 250; ++i) texto += QChar('a' + i % 26);
    EXPECT_EQ(b.geraStringLeitura(texto), "");
    EXPECT_EQ(b.buffer(), texto.right(200));
    EXPECT_EQ(b.geraStringLeitura(STX + quadro("001000")), quadro("001000"));
    EXPECT_TRUE(b.buffer().isEmpty());
}

TEST(LerPeso, campoDoQuadro) {
    FormatoPadrao f;
    const std::optional<double> nenhum;  // not a number as the layout writes one: no reading
    const struct {
        QString campo;  // the frame: the stability character, then the seven-character field
        int decimais;
        std::optional<double> esperado;
    } casos[] = {
        {"E0001234", 1, 123.4},      // implied decimals
        {"E  012.5", 1, 12.5},       // the point where the layout's decimal is
        {"E  012,5", 1, 12.5},       // or a comma there
        {"E1.234,5", 1, 1234.5},     // thousands groups before a separator of the other kind
        {"E1,234.5", 1, 1234.5},     //
        {"E00\r\n01234", 1, 123.4},  // line breaks are removed before the field is cut
        {"E-000123", 1, -12.3},      // a sign in front
        {"E+000123", 1, 12.3},       //
        {"E-  12.5", 1, -12.5},      // blanks between the sign and the digits
        {"E-000000", 1, 0.0},        //
        {"E 012.50", 2, 12.5},       //
        {"E1.23456", 5, 1.23456},    //
        {"E0001234", 0, 1234.0},     //
        {"E0012.34", 1, nenhum},     // two decimals where the layout has one
        {"E00123.4", 0, nenhum},     // a point where the layout has none
        {"E001234.", 1, nenhum},     //
        {"E12.3.45", 1, nenhum},     // a second point
        {"E1.2.3.4", 1, nenhum},     //
        {"E12.34,5", 1, nenhum},     // a thousands group of two
        {"E1,234,5", 1, nenhum},     // the same separator for thousands and decimals
        {"E  1.234", 0, nenhum},     // thousands without a decimal separator: garbled or decimal
        {"E00-1234", 1, nenhum},     // a sign inside
        {"E001234-", 1, nenhum},     // a sign after
        {"E--01234", 1, nenhum},     //
        {"E12 34  ", 1, nenhum},     // digits, but not one number
        {"E00A1234", 1, nenhum},     //
        {"E       ", 1, nenhum},     //
        {"E-      ", 1, nenhum},     //
        {"E.      ", 1, nenhum},     //
        {"E000123", 1, nenhum},      // the field runs past the frame's end
        {"E", 1, nenhum},            //
    };
    for (const auto& c : casos) {
        TBalanca b = balancaPadrao();
        b.TamanhoBuffer = 0;  // fields of any length
        b.TamanhoPeso = 7;
        b.CasasDecimaisPeso = qint16(c.decimais);
        EXPECT_EQ(b.lerPeso(c.campo), c.esperado) << qPrintable(c.campo) << " " << c.decimais;
    }
}

// A garbled weight field with the stable mark must not turn the moving weight before it into a
// settled one: the frame is dropped and the reading stays as it was.
TEST(ProcessarString, campoInvalidoNaoConfirma) {
    FormatoPadrao f;
    TBalanca b = balancaPadrao();
    b.processarString(quadro("002400", 'M'));
    ASSERT_TRUE(b.processada());
    ASSERT_FALSE(b.PesoEstavel());
    for (const char* lixo : {"E02x00", "0-2400", "02.400", "      "}) {
        b.processarString(quadro(lixo, 'E'));
        EXPECT_FALSE(b.processada()) << lixo;
        EXPECT_EQ(b.Recusa(), MotivoRecusa::CampoInvalido) << lixo;
        EXPECT_FALSE(b.PesoEstavel()) << lixo;
        EXPECT_DOUBLE_EQ(b.Peso(), 240.0) << lixo;
    }
    b.processarString(quadro("002410", 'E'));
    EXPECT_TRUE(b.processada());
    EXPECT_EQ(b.Recusa(), MotivoRecusa::Nenhum);
    EXPECT_TRUE(b.PesoEstavel());
    EXPECT_DOUBLE_EQ(b.Peso(), 241.0);
}

// Frames that are not whole, each after a moving reading: refused with their reason, the moving
// reading stays, and had they been read they would have been a settled 240.0.
TEST(ProcessarString, quadroQueNaoEstaInteiroERecusado) {
    FormatoPadrao f;
    using M = MotivoRecusa;
    const QString proximo = STX;  // the next frame's start, where a frame lost a byte
    const struct {
        const char* nome;
        int fim;  // the workstation's end character; 0 = none
        QString quadro;
        M motivo;
    } casos[] = {
        {"fim trocado", '\n', "E002400 kg\n\r", M::FimErrado},
        {"um byte a mais", '\n', "E0024000 kg\r", M::FimErrado},
        {"um byte a menos", '\n', "E02400 kg\r\n" + proximo, M::FimErrado},
        {"um byte a menos, sem fim", 0, "E02400 kg\r\n" + proximo, M::QuadroIncompleto},
        {"texto maior que o quadro", 0, quadro("002400") + "XX", M::QuadroLongo},
        {"texto menor que o quadro", 0, quadro("002400").left(11), M::QuadroCurto},
        {"quebras no lugar do peso", '\n', "E2400\r\r\n\r\n\r\n", M::CampoTransbordado},
        {"campo ilegivel", '\n', "E0024x0 kg\r\n", M::CampoInvalido},
    };
    for (const auto& c : casos) {
        TBalanca b = balancaPadrao();
        b.CaracterFimString = c.fim;
        b.processarString(quadro("001000", 'M'));
        ASSERT_TRUE(b.processada()) << c.nome;
        for (int i = 0; i < 3; ++i) {
            b.processarString(c.quadro);
            EXPECT_FALSE(b.processada()) << c.nome;
            EXPECT_EQ(b.Recusa(), c.motivo) << c.nome;
            EXPECT_DOUBLE_EQ(b.Peso(), 100.0) << c.nome;
            EXPECT_FALSE(b.PesoEstavel()) << c.nome;
        }
        b.processarString(quadro("002400"));  // the same station reads a whole frame
        EXPECT_TRUE(b.processada()) << c.nome;
        EXPECT_EQ(b.Recusa(), M::Nenhum) << c.nome;
        EXPECT_TRUE(b.PesoEstavel()) << c.nome;
        EXPECT_DOUBLE_EQ(b.Peso(), 240.0) << c.nome;
    }
}

// A stability position beyond the frame is no reading either, nor a status byte beyond it.
TEST(ProcessarString, marcaDeEstabilidadeForaDoQuadro) {
    TBalanca caracter = balancaPadrao();
    caracter.PosicaoCaracterEstabilizacao = 11;  // ten characters once the line end goes
    TBalanca bit = balancaPadrao();
    bit.PosicaoByteEstabilizacao = 11;
    bit.MascaraBitEstabilizacao = 0x08;
    for (TBalanca* b : {&caracter, &bit}) {
        b->processarString(quadro("002400"));
        EXPECT_FALSE(b->processada());
        EXPECT_EQ(b->Recusa(), MotivoRecusa::CampoTransbordado);
        b->PosicaoCaracterEstabilizacao = 10;
        b->PosicaoByteEstabilizacao = b->PosicaoByteEstabilizacao ? 10 : 0;
        b->processarString(quadro("002400"));
        EXPECT_TRUE(b->processada());
    }
}

TEST(ProcessarString, estabilidade) {
    struct Caso {
        const char* nome;
        int utiliza, verificacoes;
        char caracter;
        QList<bool> estaveis;  // for the same weight sent again and again
    };
    const Caso casos[] = {
        {"repeticao 3: a quarta igual", 0, 3, ' ', {false, false, false, true, true}},
        {"repeticao 0: nunca", 0, 0, ' ', {false, false, false, false, false}},
        {"caractere configurado e outro no quadro", 1, 3, 'M', {false, false, false, false, false}},
        {"caractere estavel", 1, 3, 'E', {true, true}},
        {"flag fora de 0 e 1", 2, 3, 'E', {false, false, false, false}},
    };
    for (const Caso& c : casos) {
        TBalanca b = balancaPadrao();
        b.UtilizaEstabilizacaoBalanca = qint16(c.utiliza);
        b.QuantidadeVerificacoesPeso = qint16(c.verificacoes);
        int i = 0;
        for (bool esperado : c.estaveis) {
            b.processarString(quadro("001000", c.caracter));
            EXPECT_TRUE(b.processada());
            EXPECT_DOUBLE_EQ(b.Peso(), 100.0);
            EXPECT_EQ(b.PesoEstavel(), esperado) << c.nome << " quadro " << i++;
        }
    }
}

// Stability from one bit of a status byte: the bit set means moving on some indicators and stable
// on others; the stability character is not looked at, and repetition ignores the bit.
TEST(ProcessarString, estabilidadePorBit) {
    const struct {
        const char* nome;
        int mascara;
        bool indicaMovimento;
        int utiliza;
        char status;
        bool estavel;
    } casos[] = {
        {"movimento 0x08 ligado", 0x08, true, 1, 0x28, false},
        {"movimento 0x08 desligado", 0x08, true, 1, 0x20, true},
        {"byte que e um algarismo, bit ligado", 0x08, true, 1, '8', false},
        {"byte que e um algarismo, bit desligado", 0x08, true, 1, '0', true},
        {"o caractere estavel nao vale", 0x08, true, 1, 'M', false},
        {"estavel 0x40 ligado", 0x40, false, 1, 'a', true},
        {"estavel 0x40 desligado", 0x40, false, 1, '!', false},
        {"repeticao ignora o bit", 0x40, false, 0, 'a', false},
        {"sem mascara: o caractere", 0, false, 1, 'E', true},
    };
    for (const auto& c : casos) {
        TBalanca b = balancaPadrao();
        b.CaracterPesoEstavel = "M";  // would say stable for 'M' if it were looked at
        if (c.mascara == 0) b.CaracterPesoEstavel = "E";
        b.PosicaoByteEstabilizacao = 1;
        b.MascaraBitEstabilizacao = qint16(c.mascara);
        b.BitEstabilizacaoIndicaMovimento = c.indicaMovimento;
        b.UtilizaEstabilizacaoBalanca = qint16(c.utiliza);
        b.processarString(quadro("002400", c.status));
        ASSERT_TRUE(b.processada()) << c.nome;
        EXPECT_DOUBLE_EQ(b.Peso(), 240.0) << c.nome;
        EXPECT_EQ(b.PesoEstavel(), c.estavel) << c.nome;
    }
}

TEST(ProcessarString, modoSequencia) {
    TBalanca b = balancaPadrao();
    b.FormaEnvioPeso = 1;
    b.PosicaoInicioIndicadorPesagem = 1;
    b.TamanhoBuffer = 17;
    b.UtilizaEstabilizacaoBalanca = 0;
    b.QuantidadeVerificacoesPeso = 5;
    const struct {
        const char* frame;
        double peso;
    } passos[] = {
        {"00001 002505 kg\r\n", 0},  // a new number: a stable zero re-arms the weighing
        {"00001 002505 kg\r\n", 250.5}, {"00001 002505 kg\r\n", 250.5}, {"00002 002480 kg\r\n", 0},
        {"0000X 002480 kg\r\n", 248.0},  // unreadable number: the last one holds
        {"00002 002480 kg\r\n", 248.0},
    };
    for (const auto& p : passos) {
        b.processarString(QString(p.frame));
        EXPECT_TRUE(b.processada()) << p.frame;
        EXPECT_TRUE(b.PesoEstavel()) << p.frame;
        EXPECT_DOUBLE_EQ(b.Peso(), p.peso) << p.frame;
        EXPECT_EQ(b.PosicaoInicioPeso, 7);
        EXPECT_EQ(b.TamanhoIndicadorPesagem, 6);
    }
    // A new number whose weight field is garbled is no new weighing: the frame is refused and
    // the number is taken from the next whole frame.
    b.processarString(QString("00003 0024x0 kg\r\n"));
    EXPECT_FALSE(b.processada());
    EXPECT_EQ(b.Recusa(), MotivoRecusa::CampoInvalido);
    EXPECT_DOUBLE_EQ(b.Peso(), 248.0);
    b.processarString(QString("00003 002430 kg\r\n"));
    EXPECT_TRUE(b.processada());
    EXPECT_DOUBLE_EQ(b.Peso(), 0);
}

namespace {
TBalanca balancaTruTest() {
    TBalanca b;
    b.ProtocoloCapturaPeso = 2;
    b.CaracterInicioString = '[';
    b.UtilizaEstabilizacaoBalanca = 1;
    return b;
}
}  // namespace

TEST(ProcessarString, truTestAceitaNaTerceiraIgual) {
    FormatoPadrao f;
    TBalanca b = balancaTruTest();
    const struct {
        const char* resposta;
        bool processada;
        double peso;
        bool estavel;
    } passos[] = {
        {"U0248.0]", false, 0, false},    {"U0248.0]", false, 0, false},
        {"U0248.0]", true, 248.0, false},  // accepted, but unsettled
        {"00250.5]", false, 248.0, true}, {"00250.5]", false, 248.0, true},
        {"00250.5]", true, 250.5, true},  {"00250.5]\r\n", true, 250.5, true},
        {"-0012.5]", false, 250.5, true},
    };
    int i = 0;
    for (const auto& p : passos) {
        b.processarString(QString(p.resposta));
        EXPECT_EQ(b.processada(), p.processada) << i;
        EXPECT_DOUBLE_EQ(b.Peso(), p.peso) << i;
        EXPECT_EQ(b.PesoEstavel(), p.estavel) << i++;
    }
}

TEST(ProcessarString, truTestRecusaRespostasMalFormadas) {
    FormatoPadrao f;
    using M = MotivoRecusa;
    const struct {
        const char* resposta;
        M motivo;
    } recusadas[] = {
        {"00250.5]]", M::CampoInvalido},     {"[[0250.5]", M::QuadroIncompleto},
        {"[00250.5]]", M::QuadroIncompleto}, {"025.0.5]", M::CampoInvalido},
        {"0U250.5]", M::CampoInvalido},      {"UU250.5]", M::CampoInvalido},
        {"U025U.5]", M::CampoInvalido},      {"002x0.5]", M::CampoInvalido},
        {"02 50.5]", M::CampoInvalido},
    };
    for (const auto& [r, motivo] : recusadas) {
        TBalanca b = balancaTruTest();
        for (int i = 0; i < 3; ++i) b.processarString(QString("00250.5]"));
        ASSERT_TRUE(b.processada());
        for (int i = 0; i < 3; ++i) {
            b.processarString(QString(r));
            EXPECT_FALSE(b.processada()) << r;
            EXPECT_EQ(b.Recusa(), motivo) << r;
        }
        // A refused reply does not count: the same good reading is still the accepted one.
        b.processarString(QString("00250.5]"));
        EXPECT_TRUE(b.processada()) << r;
        EXPECT_DOUBLE_EQ(b.Peso(), 250.5) << r;
    }
}

TEST(FormatoNumerico, lidoComOFormatoDaBibliotecaNaoComOLocal) {
    FormatoPadrao f;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TBalanca b = balancaTruTest();
    for (int i = 0; i < 3; ++i) b.processarString(QString("00250.5]"));
    EXPECT_DOUBLE_EQ(b.Peso(), 250.5);
    // A frame's weight field is the scale's text: its separator is where the layout puts it,
    // whatever the library's format.
    definirFormatoNumerico({',', '.'});
    TBalanca p = balancaPadrao();
    p.processarString(quadro("0123.4"));
    EXPECT_DOUBLE_EQ(p.Peso(), 123.4);
    ajustarFormatoNumerico();
    EXPECT_EQ(formatoNumerico().separadorDecimal, '.');
    EXPECT_EQ(formatoNumerico().separadorMilhar, ',');
    p.processarString(quadro("0123,5"));
    EXPECT_DOUBLE_EQ(p.Peso(), 123.5);
    QLocale::setDefault(QLocale::c());
}

TEST(FormatoNumerico, lerNumero) {
    FormatoPadrao f;
    const struct {
        const char* texto;
        bool ok;
        double valor;
    } casos[] = {{"12.5", true, 12.5}, {"  7 ", true, 7},   {"-3", true, -3},  {"+3", true, 3},
                 {".5", true, 0.5},    {"1e3", true, 1000}, {"", false, 0},    {" ", false, 0},
                 {"1.2.3", false, 0},  {"12 3", false, 0},  {"1,5", false, 0}, {"e3", false, 0},
                 {"1e", false, 0},     {"-", false, 0},     {"0x10", false, 0}};
    for (const auto& c : casos) {
        bool ok = !c.ok;
        const double v = lerNumero(c.texto, &ok);
        EXPECT_EQ(ok, c.ok) << c.texto;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
        }
    }
}

TEST(SomenteDigitos, ficamOsAlgarismos) {
    EXPECT_EQ(somenteDigitos("a1 b2.3-4\r\n٣"), "1234");
    EXPECT_EQ(somenteDigitos(""), "");
}

// Noise of every kind, in chunks of every size: never a crash, never more than 200 characters
// kept, every frame of the configured length, every weight a number.
TEST(Robustez, ruidoAleatorio) {
    FormatoPadrao f;
    TBalanca modelos[3] = {balancaPadrao(), balancaTruTest(), balancaPadrao()};
    modelos[1].TamanhoBuffer = 8;
    modelos[2].FormaEnvioPeso = 1;
    modelos[2].PosicaoInicioIndicadorPesagem = 1;
    modelos[2].TamanhoBuffer = 17;
    const QString alfabeto = STX + "[]U.,- 0123456789EM\r\nkg" + QChar(0) + QChar(0xFF);
    QRandomGenerator rng(20261215);
    for (TBalanca& b : modelos) {
        const int n = b.TamanhoBuffer;
        for (int i = 0; i < 20000; ++i) {
            QString pedaco;
            const int tamanho = int(rng.bounded(i % 100 == 0 ? 400 : 40));
            for (int j = 0; j < tamanho; ++j) pedaco += alfabeto[int(rng.bounded(alfabeto.size()))];
            const QString frame = b.geraStringLeitura(pedaco);
            ASSERT_LE(b.buffer().size(), 200);
            if (frame.isEmpty()) continue;
            ASSERT_EQ(frame.size(), n);
            b.processarString(frame);
            ASSERT_TRUE(std::isfinite(b.Peso()));
        }
    }
}
