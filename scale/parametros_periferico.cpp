/*
 * Builds one flat record of a workstation's peripheral settings from a single joined query and
 * checks whether its scale link can be opened. The column lists decide which table each value
 * comes from, and sqlParametros turns them into the SELECT text. carregarParametrosPeriferico
 * binds the parameters, takes the first row and passes it through a small typed reader to three
 * functions that fill the record. The record carries its company and station from the start, and
 * problemaLinkBalanca later uses them to word its messages. A column must be in the query before
 * the fill functions can read it, so a new field needs a change in both places.
 */
#include "parametros_periferico.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <limits>

#include "consulta.h"
#include "erros.h"

namespace pesagem {

namespace {

// The columns where a non-null item value replaces the workstation's.
const QStringList kColunasSobrepostas = {"ARMAZENA_BUFFER",
                                         "BITS_DADOS",
                                         "BITS_PARADA",
                                         "BITS_SEGUNDOS",
                                         "BIT_ESTAB_MOVIMENTO",
                                         "CARACTER_ESTAB",
                                         "CARACTER_ZERADA",
                                         "CASAS_DECIMAIS_ARREDONDA_PESO",
                                         "CONTROLE_FLUXO",
                                         "FIM_STRING",
                                         "INICIO_STRING",
                                         "INTERVALO_PESO",
                                         "MASCARA_BIT_ESTAB",
                                         "MASCARA_STRING_PESO",
                                         "NUMERO_DECIMAIS",
                                         "PARIDADE",
                                         "PORTA",
                                         "POSICAO_BYTE_ESTAB",
                                         "POSICOES_ESTAB",
                                         "POSICOES_PESO",
                                         "QUANTIDADE_VERIFICACAO_PESO",
                                         "SLEEP",
                                         "TAMANHO_STRING",
                                         "UTILIZA_ESTABILIZACAO_BALANCA",
                                         "VARIACAO_VERIFICACAO_PESO"};

// Columns taken from the workstation row alone, whatever scale item is selected.
// UTILIZA_ESTABILIZACAO_BALANCAO differs by one final letter from the column in the list above;
// the two are separate settings, and only the other one can be replaced by the item.
const QStringList kColunasEstacao = {"ID_PARAMETRO_BALANCA",
                                     "UTILIZA_ESTABILIZACAO_BALANCAO",
                                     "PORTA_LEITOR",
                                     "TIPO_LEITOR",
                                     "STRING_INICIO_LEITOR",
                                     "STRING_FIM_LEITOR",
                                     "BITS_SEGUNDOS_LEITOR",
                                     "BITS_DADOS_LEITOR",
                                     "BITS_PARADA_LEITOR",
                                     "PARIDADE_LEITOR",
                                     "CONTROLE_FLUXO_LEITOR",
                                     "ENVIAR_FEEDBACK_LEITOR_SERIAL",
                                     "ATIVA_LEITOR_2",
                                     "PORTA_LEITOR_2",
                                     "TIPO_LEITOR_2",
                                     "STRING_INICIO_LEITOR_2",
                                     "STRING_FIM_LEITOR_2",
                                     "BITS_SEGUNDOS_LEITOR_2",
                                     "BITS_DADOS_LEITOR_2",
                                     "BITS_PARADA_LEITOR_2",
                                     "PARIDADE_LEITOR_2",
                                     "CONTROLE_FLUXO_LEITOR_2",
                                     "ENV_FEEDBACK_LEITOR_SERIAL_2",
                                     "PORTA_LEITOR_PH",
                                     "TIPO_LEITOR_PH",
                                     "BITS_SEGUNDOS_LEITOR_PH",
                                     "BITS_DADOS_LEITOR_PH",
                                     "BITS_PARADA_LEITOR_PH",
                                     "PARIDADE_LEITOR_PH",
                                     "CONTROLE_FLUXO_LEITOR_PH",
                                     "UTILIZA_LEITOR_PH",
                                     "STRING_INICIO_LEITOR_PH",
                                     "STRING_FIM_LEITOR_PH",
                                     "TAMANHO_MEDICAO_PH",
                                     "POSICAO_INICIO_MEDICAO_PH",
                                     "NUMERO_DECIMAIS_MEDICAO_PH",
                                     "USA_SPOOL_IMPRESSAO_ETIQUETA",
                                     "TERMINAL_SEM_PORTA_SERIAL",
                                     "UTILIZA_RFID",
                                     "EQUIP_CLAS_CONFIRMACAO_AUTO",
                                     "EQUIP_CLAS_CARC_INI_STR",
                                     "EQUIP_CLAS_CARC_FIM_STR",
                                     "EQUIP_CLAS_PORTA",
                                     "EQUIP_CLAS_BITS_SEGUNDOS",
                                     "EQUIP_CLAS_BITS_DADOS",
                                     "EQUIP_CLAS_BITS_PARADA",
                                     "EQUIP_CLAS_PARIDADE",
                                     "EQUIP_CLAS_CONTROLE_FLUXO",
                                     "EQUIP_CLAS_INICIO_TOUCINHO",
                                     "EQUIP_CLAS_TAMANHO_TOUCINHO",
                                     "EQUIP_CLAS_INICIO_LOMBO",
                                     "EQUIP_CLAS_TAMANHO_LOMBO",
                                     "EQUIP_CLAS_INICIO_PCM",
                                     "EQUIP_CLAS_TAMANHO_PCM",
                                     "TROCAR_PROD_BALANCA_ZERADA",
                                     "PORTA_IMPRESSORA_1",
                                     "PORTA_IMPRESSORA_2",
                                     "TERMINAL_DIF"};

// Columns that exist only on the scale item, with no workstation value behind them. They are NULL
// in the row when the join found no item.
const QStringList kColunasItem = {"ID_PARAMETRO_BALANCA_ITEM",
                                  "COMANDO_LEITURA_BALANCA",
                                  "PROTOCOLO_CAPTURA_PESO",
                                  "COMUNICACAO",
                                  "IP",
                                  "IP_PORTA",
                                  "DETECTAR_PORTA_SERIAL"};

// Here the item's value replaces the scale model's, not the workstation's.
const QStringList kColunasModelo = {"FORMA_ENVIO_PESO", "POSICAO_INICIO_SEQ_PESAGEM",
                                    "TAMANHO_SEQ_PESAGEM"};

// Puts together the SELECT list from the column lists and adds one of two item filters. Column
// names come only from the constants in this namespace, while the station, company and item values
// stay bound parameters and are never pasted into the text.
QString sqlParametros(int itemBalanca) {
    QStringList colunas;
    // PORTA, for example, becomes "COALESCE(PBI.PORTA, P.PORTA) AS PORTA". The alias matters
    // because the reader looks values up by the plain column name.
    for (const QString& c : kColunasSobrepostas)
        colunas << QString("COALESCE(PBI.%1, P.%1) AS %1").arg(c);
    // Without an item or a model, the name falls back to the workstation's own BALANCA text and
    // the routine to 'G'. TAMANHO_BUFFER has no workstation fallback, only 0.
    colunas << "COALESCE(B.NOME_MODELO_BALANCA, P.BALANCA) AS NOME_MODELO_BALANCA"
            << "COALESCE(B.ROTINA, 'G') AS ROTINA"
            << "COALESCE(PBI.TAMANHO_BUFFER, 0) AS TAMANHO_BUFFER";
    // No third fallback here: when neither the item nor the model has a value, the column stays
    // NULL.
    for (const QString& c : kColunasModelo)
        colunas << QString("COALESCE(PBI.%1, B.%1) AS %1").arg(c);
    // No COALESCE and no alias are needed, since a single table supplies each of these.
    for (const QString& c : kColunasEstacao) colunas << "P." + c;
    for (const QString& c : kColunasItem) colunas << "PBI." + c;
    // Left joins: a workstation without a qualifying scale item still gets its own row.
    QString sql = "/*ROTINASBALANCA*/\nSELECT " + colunas.join(",\n       ") +
                  "\n  FROM PARAMETRO_BALANCA P"
                  "\n  LEFT JOIN PARAMETRO_BALANCA_ITEM PBI"
                  "\n    ON P.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA"
                  "\n  LEFT JOIN BALANCA B ON PBI.ID_BALANCA = B.ID_BALANCA"
                  "\n WHERE P.ESTACAO                  = :NOME_ESTACAO"
                  "\n   AND P.CODIGO_EMPRESA           = :CODIGO_EMPRESA";
    if (itemBalanca != 0) {
        // A specific item must exist and belong to this workstation. The NULL id of a station
        // without items fails this comparison too, so an unknown item gives no row at all and the
        // loaded record stays unparametrized.
        sql += "\n   AND PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA";
    } else {
        // A NULL PADRAO counts as 1, which admits both items that never had the flag set and the
        // empty right side of the join for a station without items. The second condition compares
        // the parameter with itself and filters nothing for the non-null value bound. It keeps
        // :ITEM_BALANCA in the text, so the caller can bind the same three names for either
        // filter, and the CAST gives the parameter a type.
        sql +=
            "\n   AND COALESCE(PBI.PADRAO, 1)       = 1"
            "\n   AND CAST(:ITEM_BALANCA AS INTEGER) = CAST(:ITEM_BALANCA AS INTEGER)";
    }
    // Several default items: the oldest wins, the same on every backend.
    return sql + "\n ORDER BY PBI.ID_PARAMETRO_BALANCA_ITEM";
}

// Reads one row's columns the way the record wants them.
struct Leitor {
    // Held by reference: the query must outlive the reader and stay on the row being read.
    const db::TQuery& q;
    QString texto(const char* c) const { return q.asString(c); }
    QString maiusculas(const char* c) const { return q.asString(c).toUpper(); }
    // Only the first character counts; an empty text stays empty.
    QString caracter(const char* c) const { return q.asString(c).left(1); }
    qint32 inteiro(const char* c) const { return static_cast<qint32>(q.asInteger(c)); }
    double real(const char* c) const { return q.asFloat(c); }
    // True for exactly 1; other numbers, such as 2 or -1, read as false.
    bool sim(const char* c) const { return q.asFloat(c) == 1; }
    TParidadePeriferico paridade(const char* c) const { return paridadeDeTexto(q.asString(c)); }
    TControleFluxo fluxo(const char* c) const { return controleFluxoDeTexto(q.asString(c)); }
    // A value that does not fit reads as 0 rather than wrapping or stopping the whole load.
    qint16 curto(const char* c) const {
        // The range is tested on the 64-bit value, before narrowing: 32767 is kept, while 40000
        // gives 0 instead of the -25536 that a plain cast would leave.
        const qint64 v = q.asInteger(c);
        if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
            return 0;
        return static_cast<qint16>(v);
    }
    qint32 porta(const char* c) const {
        // Clamps instead of casting, so that a wrong port stays visibly wrong. 4294967376 cut to
        // 32 bits would become 80, a valid port; clamped it becomes 2147483647, which
        // problemaLinkBalanca then refuses and shows.
        return qint32(std::clamp<qint64>(q.asInteger(c), std::numeric_limits<qint32>::min(),
                                         std::numeric_limits<qint32>::max()));
    }
};

// Fills the scale's own settings, mostly columns where the item may replace the workstation.
// Model, routine and port names are upper-cased so that later comparisons need not care how they
// were typed; the weight mask keeps its case.
void lerBalanca(const Leitor& l, TParametrizacaoPeriferico& p) {
    p.ArmazenaBuffer = l.sim("ARMAZENA_BUFFER");
    p.Balanca = l.maiusculas("NOME_MODELO_BALANCA");
    p.TipoRotinaBalanca = l.maiusculas("ROTINA");
    p.PortaComunicacao = l.maiusculas("PORTA");
    p.TempoEspera = l.inteiro("SLEEP");
    p.CaracterEstab = l.caracter("CARACTER_ESTAB");
    // The field and column names differ here: CaracterOsc is filled from CARACTER_ZERADA.
    p.CaracterOsc = l.caracter("CARACTER_ZERADA");
    p.MascaraStringPeso = l.texto("MASCARA_STRING_PESO");
    p.UtilizaEstabilizacaoBalanca = l.inteiro("UTILIZA_ESTABILIZACAO_BALANCA");
    p.UtilizaEstabilizacaoBalancao = l.inteiro("UTILIZA_ESTABILIZACAO_BALANCAO");
    p.TamanhoBuffer = l.inteiro("TAMANHO_BUFFER");
    p.TamanhoString = l.inteiro("TAMANHO_STRING");
    p.NumeroDecimais = l.inteiro("NUMERO_DECIMAIS");
    p.CaracterInicio = l.inteiro("INICIO_STRING");
    p.CaracterFim = l.inteiro("FIM_STRING");
    p.PosicoesInicioPeso = l.inteiro("POSICOES_PESO");
    p.PosicoesInicioEstab = l.inteiro("POSICOES_ESTAB");
    p.PosicaoByteEstab = l.inteiro("POSICAO_BYTE_ESTAB");
    p.MascaraBitEstab = l.inteiro("MASCARA_BIT_ESTAB");
    p.BitEstabMovimento = l.sim("BIT_ESTAB_MOVIMENTO");
    p.QuantidadeVerificacaoPeso = l.inteiro("QUANTIDADE_VERIFICACAO_PESO");
    p.VariacaoVerificacaoPeso = l.inteiro("VARIACAO_VERIFICACAO_PESO");
    p.BitsSegundos = l.inteiro("BITS_SEGUNDOS");
    p.BitsDados = l.inteiro("BITS_DADOS");
    // Read as a real number because 1.5 is a valid count of stop bits.
    p.BitsParada = l.real("BITS_PARADA");
    p.Paridade = l.paridade("PARIDADE");
    p.ControleFluxo = l.fluxo("CONTROLE_FLUXO");
    p.IntervaloPeso = l.inteiro("INTERVALO_PESO");
    p.FormaEnvioPeso = l.inteiro("FORMA_ENVIO_PESO");
    p.PosicaoInicioIndicadorPesagem = l.inteiro("POSICAO_INICIO_SEQ_PESAGEM");
    p.TamanhoIndicadorPesagem = l.inteiro("TAMANHO_SEQ_PESAGEM");
}

// Fills the settings of the two readers and the PH reader. All of them come from the workstation
// row, so choosing another scale item does not change them. Port names are upper-cased, but the
// start and end strings are kept exactly as stored, since changing their case would change what is
// matched.
void lerLeitores(const Leitor& l, TParametrizacaoPeriferico& p) {
    p.PortaComunicacaoLeitor = l.maiusculas("PORTA_LEITOR");
    p.TipoLeitor = l.texto("TIPO_LEITOR");
    p.StringInicioLeitor = l.texto("STRING_INICIO_LEITOR");
    p.StringFimLeitor = l.texto("STRING_FIM_LEITOR");
    p.BitsSegundosLeitor = l.inteiro("BITS_SEGUNDOS_LEITOR");
    p.BitsDadosLeitor = l.inteiro("BITS_DADOS_LEITOR");
    p.BitsParadaLeitor = l.real("BITS_PARADA_LEITOR");
    p.ParidadeLeitor = l.paridade("PARIDADE_LEITOR");
    p.ControleFluxoLeitor = l.fluxo("CONTROLE_FLUXO_LEITOR");
    p.EnviarFeedBackLeitorSerial = l.inteiro("ENVIAR_FEEDBACK_LEITOR_SERIAL");
    p.AtivaLeitor2 = l.inteiro("ATIVA_LEITOR_2");
    p.PortaComunicacaoLeitor2 = l.maiusculas("PORTA_LEITOR_2");
    p.TipoLeitor2 = l.texto("TIPO_LEITOR_2");
    p.StringInicioLeitor2 = l.texto("STRING_INICIO_LEITOR_2");
    p.StringFimLeitor2 = l.texto("STRING_FIM_LEITOR_2");
    p.BitsSegundosLeitor2 = l.inteiro("BITS_SEGUNDOS_LEITOR_2");
    p.BitsDadosLeitor2 = l.inteiro("BITS_DADOS_LEITOR_2");
    p.BitsParadaLeitor2 = l.real("BITS_PARADA_LEITOR_2");
    p.ParidadeLeitor2 = l.paridade("PARIDADE_LEITOR_2");
    p.ControleFluxoLeitor2 = l.fluxo("CONTROLE_FLUXO_LEITOR_2");
    // The second reader's column starts with ENV_, not ENVIAR_ as the first reader's does.
    p.EnviarFeedBackLeitorSerial2 = l.inteiro("ENV_FEEDBACK_LEITOR_SERIAL_2");
    p.PortaComunicacaoLeitorPH = l.maiusculas("PORTA_LEITOR_PH");
    p.TipoLeitorPH = l.texto("TIPO_LEITOR_PH");
    p.BitsSegundosLeitorPH = l.inteiro("BITS_SEGUNDOS_LEITOR_PH");
    p.BitsDadosLeitorPH = l.inteiro("BITS_DADOS_LEITOR_PH");
    p.BitsParadaLeitorPH = l.real("BITS_PARADA_LEITOR_PH");
    p.ParidadeLeitorPH = l.paridade("PARIDADE_LEITOR_PH");
    p.ControleFluxoLeitorPH = l.fluxo("CONTROLE_FLUXO_LEITOR_PH");
    p.TerminalPossuiLeitorPH = l.inteiro("UTILIZA_LEITOR_PH");
    p.StringInicioLeitorPH = l.texto("STRING_INICIO_LEITOR_PH");
    p.StringFimLeitorPH = l.texto("STRING_FIM_LEITOR_PH");
    p.TamanhoMedicaoPH = l.inteiro("TAMANHO_MEDICAO_PH");
    p.PosicaoInicioMedicaoPH = l.inteiro("POSICAO_INICIO_MEDICAO_PH");
    p.NumeroDecimaisMedicaoPH = l.inteiro("NUMERO_DECIMAIS_MEDICAO_PH");
}

// Fills the remaining fields, and despite its name not only from the workstation: the reading
// command, capture protocol, communication, IP, port, serial detection and item id come from the
// scale item, so they depend on which item the query selected.
void lerEstacao(const Leitor& l, TParametrizacaoPeriferico& p) {
    p.UsaSpoolImpressaoEtiqueta = l.sim("USA_SPOOL_IMPRESSAO_ETIQUETA");
    p.TerminalSemPortaSerial = l.inteiro("TERMINAL_SEM_PORTA_SERIAL");
    p.utilizaRFID = l.inteiro("UTILIZA_RFID");
    p.EquipClasConfirmacaoAuto = l.sim("EQUIP_CLAS_CONFIRMACAO_AUTO");
    p.EquipClasCarcIniStr = l.texto("EQUIP_CLAS_CARC_INI_STR");
    p.EquipClasCarcFimStr = l.texto("EQUIP_CLAS_CARC_FIM_STR");
    p.EquipClasPortaComunicacao = l.maiusculas("EQUIP_CLAS_PORTA");
    p.EquipClasBitsSegundos = l.inteiro("EQUIP_CLAS_BITS_SEGUNDOS");
    p.EquipClasBitsDados = l.inteiro("EQUIP_CLAS_BITS_DADOS");
    p.EquipClasBitsParada = l.inteiro("EQUIP_CLAS_BITS_PARADA");
    p.EquipClasParidade = l.paridade("EQUIP_CLAS_PARIDADE");
    p.EquipClasControleFluxo = l.fluxo("EQUIP_CLAS_CONTROLE_FLUXO");
    p.PosicaoInicialToucinho = l.curto("EQUIP_CLAS_INICIO_TOUCINHO");
    p.TamanhoToucinho = l.curto("EQUIP_CLAS_TAMANHO_TOUCINHO");
    p.PosicaoInicialLombo = l.curto("EQUIP_CLAS_INICIO_LOMBO");
    p.TamanhoLombo = l.curto("EQUIP_CLAS_TAMANHO_LOMBO");
    p.PosicaoCarneMagra = l.curto("EQUIP_CLAS_INICIO_PCM");
    p.TamanhoCarneMagra = l.curto("EQUIP_CLAS_TAMANHO_PCM");
    p.ComandoLeituraPrix = l.curto("COMANDO_LEITURA_BALANCA");
    // The same column also fills protocoloCapturaPeso below; the two fields leave here with equal
    // values.
    p.protocoloBalancaPrix = l.curto("PROTOCOLO_CAPTURA_PESO");
    p.trocarProdBalancaZerada = l.curto("TROCAR_PROD_BALANCA_ZERADA");
    p.protocoloCapturaPeso = l.curto("PROTOCOLO_CAPTURA_PESO");
    p.portaImpressora1 = l.texto("PORTA_IMPRESSORA_1");
    p.portaImpressora2 = l.texto("PORTA_IMPRESSORA_2");
    p.balancaComunicacao = l.texto("COMUNICACAO");
    p.balancaIP = l.texto("IP");
    // Uses the clamping reader rather than the 16-bit one, because valid ports above 32767 would
    // read as 0 there.
    p.balancaIpPorta = l.porta("IP_PORTA");
    p.terminalDIF = l.curto("TERMINAL_DIF");
    p.detectar_porta_serial = l.curto("DETECTAR_PORTA_SERIAL");
    // Both ids are stored as doubles inside a QVariant, which holds whole numbers exactly up to
    // 2^53.
    p.id_parametro_balanca_item = l.real("ID_PARAMETRO_BALANCA_ITEM");
    p.id_parametro_balanca = l.real("ID_PARAMETRO_BALANCA");
}

}  // namespace

// The texts read in the active language (context of the scale link, which shows them).
QString problemaLinkBalanca(const TParametrizacaoPeriferico& p) {
    // Both values go into one arg call, which replaces the markers in a single pass. A station
    // name that itself contains "%2" is therefore left as it is.
    const QString quem =
        QCoreApplication::translate("pesagem::ConexaoBalanca", "estação %1, empresa %2")
            .arg(p.estacao, QString::number(p.codigoEmpresa));
    // Must come first: a record without a row holds only defaults, and the checks below would
    // blame a missing scale item instead of the missing workstation row.
    if (!p.Parametrizado)
        return QCoreApplication::translate(
                   "pesagem::ConexaoBalanca",
                   "Parâmetros do Terminal não encontrados em PARAMETRO_BALANCA (%1).")
            .arg(quem);
    // With "S" the item, address and port checks do not apply. The comparison is exact, and every
    // other value, the empty one included, goes on to the TCP checks.
    if (p.balancaComunicacao == QStringLiteral("S")) return {};
    // Tested before the address, because a station without an item also has no IP and would
    // otherwise be told that its IP is empty. Both a null id and 0, the record's default, mean no
    // item.
    if (p.id_parametro_balanca_item.isNull() || db::comoNumero(p.id_parametro_balanca_item) == 0)
        return QCoreApplication::translate("pesagem::ConexaoBalanca",
                                           "Nenhuma balança padrão em PARAMETRO_BALANCA_ITEM (%1).")
            .arg(quem);
    // An address made of blanks only counts as empty; the record's own text is not trimmed.
    if (p.balancaIP.trimmed().isEmpty())
        return QCoreApplication::translate(
                   "pesagem::ConexaoBalanca",
                   "PARAMETRO_BALANCA_ITEM.IP vazio: a balança TCP não tem endereço (%1).")
            .arg(quem);
    // Catches the default 0, negative numbers and the extremes that the clamped read produces. The
    // message quotes the value held in the record, which for a clamped port is the limit and not
    // the number in the column.
    if (p.balancaIpPorta < 1 || p.balancaIpPorta > 65535)
        return QCoreApplication::translate(
                   "pesagem::ConexaoBalanca",
                   "PARAMETRO_BALANCA_ITEM.IP_PORTA = %1 não é uma porta TCP (1 a 65535) (%2).")
            .arg(QString::number(p.balancaIpPorta), quem);
    return {};
}

// Whole-text match after upper-casing, with no trimming of blanks.
TParidadePeriferico paridadeDeTexto(const QString& texto) {
    const QString t = texto.toUpper();
    if (t == QStringLiteral("NENHUM")) return TParidadePeriferico::ppNenhum;
    if (t == QStringLiteral("PAR")) return TParidadePeriferico::ppPar;
    if (t == QStringLiteral("ÍMPAR")) return TParidadePeriferico::ppImpar;
    if (t == QStringLiteral("MARCA")) return TParidadePeriferico::ppMarca;
    // The catch-all: an empty or unknown text ends here as ppEspaco, not as ppNenhum, which is
    // returned only for "NENHUM".
    return TParidadePeriferico::ppEspaco;
}

// Unlike the parity, an empty or unknown text here means none.
TControleFluxo controleFluxoDeTexto(const QString& texto) {
    const QString t = texto.toUpper();
    if (t == QStringLiteral("HARDWARE")) return TControleFluxo::cfHardware;
    if (t == QStringLiteral("SOFTWARE")) return TControleFluxo::cfSoftware;
    return TControleFluxo::cfNenhum;
}

// Looks the station up and returns the record by value. Finding no row is not an error: the caller
// gets the defaults with Parametrizado false and has to check that flag, or call
// problemaLinkBalanca, which checks it first.
TParametrizacaoPeriferico carregarParametrosPeriferico(int codigoEmpresa,
                                                       const QString& nomeEstacao,
                                                       int itemBalanca) {
    TParametrizacaoPeriferico p;
    // Set before the query, so that even a record with no row behind it can say whom it was looked
    // up for.
    p.codigoEmpresa = codigoEmpresa;
    p.estacao = nomeEstacao;
    db::TQuery q(QStringLiteral("Data_Base"), QStringLiteral("qryParametrosPeriferico"),
                 sqlParametros(itemBalanca));
    q.setParam("NOME_ESTACAO", nomeEstacao);
    q.setParam("CODIGO_EMPRESA", codigoEmpresa);
    // Bound even when it is 0, because both forms of the statement name this parameter.
    q.setParam("ITEM_BALANCA", itemBalanca);
    q.Open();
    // Leaves before any column is read, so every other field keeps the default from its
    // declaration.
    if (q.IsEmpty()) return p;
    // Only the first row is used. With several default items the query's ordering makes that the
    // one with the lowest item id.
    q.First();
    const Leitor l{q};
    p.Parametrizado = true;
    lerBalanca(l, p);
    lerLeitores(l, p);
    lerEstacao(l, p);
    return p;
}

}  // namespace pesagem
