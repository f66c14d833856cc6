#!/usr/bin/env python3
"""Writes the corpus of indicator frame formats: one capture file per format, each a stream of
what the indicator sends while carcasses cross the scale, with the layout and the station
parameters it needs in its comment lines. Deterministic: run it again after changing a format.

    python3 tests/scale/corpus/gerar_corpus.py
"""
import os
import random

PASTA = os.path.dirname(os.path.abspath(__file__))
QUADROS_POR_S = 50          # 9600 baud carries about 50 frames of 18 bytes a second
ATUALIZA = 5                # the display updates at 10 Hz: each moving value goes out 5 times


def xor_hex(texto):
    x = 0
    for c in texto:
        x ^= ord(c)
    return "%02X" % x


# Each format: name, shape (one line), layout lines, expected columns, frame(peso, estado), and
# optionally the weights to present with why detection needs the whole stream to decide.
# estado: "zero" (empty and settled), "movendo", "estavel".
def continuo_status_checksum(p, e):
    swb = "8" if e == "movendo" else "0"   # bits 4 and 5 always set, bit 3 motion: '0' or '8'
    q = "\x02+" + swb + "0" + "%06d" % round(p * 10) + "000000\r"
    return q + chr((-sum(map(ord, q))) & 0x7F)


def comandos_s_s_d(p, e):
    return "S %s %10.1f kg\r\n" % ("D" if e == "movendo" else "S", p)


def virgulas_palavras(p, e):
    return "%s,GS,+%07.1fkg\r\n" % ("US" if e == "movendo" else "ST", p)


def sma_lf_cr(p, e):
    return "\n%s1G%s %10.1fkg \r" % ("Z" if p == 0 else " ", "M" if e == "movendo" else " ", p)


def sinal_primeiro_unidade(p, e):
    return "+ %8.1f %s\r\n" % (p, "   " if e == "movendo" else "kg ")


def stx_polaridade_status(p, e):
    return "\x02 %7.1fKG%s\r\n" % (p, "M" if e == "movendo" else " ")


def cr_etx_status(p, e):
    return "\r %07.1f%skgG\x03" % (p, "M" if e == "movendo" else " ")


def impressora_zero_esconde(p, e):
    cc = "MO" if e == "movendo" else ("CZ" if p == 0 else "  ")
    return " %07.1fkgG%s\r" % (p, cc)


def byte_status_letra(p, e):
    # 0x20 + bits: 0x01 gross, 0x08 centre of zero, 0x40 settled: 'a' settled, 'i' at zero
    s = 0x20 | 0x01 | (0x08 if p == 0 else 0) | (0 if e == "movendo" else 0x40)
    return "\x02%s%8.1f kg\r\n" % (chr(s), p)


def reles_checksum(p, e):
    corpo = " %7.1f1F " % p     # relay 5 off ('1'), relays 1-4 off ('F'), normal status
    return "\x02" + corpo + xor_hex(corpo) + "\r\n"


def digito_decimais_checksum(p, e):
    corpo = "%s+%06d1" % ("1" if e == "movendo" else "0", round(p * 10))
    return "\x02" + corpo + xor_hex(corpo) + "\r"


def estavel_no_fim(p, e):
    return "\x02 %7.1fG%s%s- kg\x03" % (p, "M" if e == "movendo" else " ", "Z" if p == 0 else " ")


def so_peso(p, e):
    return " %7.1f\r\n" % p


def nibbles_hex(p, e):
    # s1: bit 1 motion, bit 2 centre of zero, bit 3 set-point output (above 240 kg)
    s1 = (2 if e == "movendo" else 0) | (4 if p == 0 else 0) | (8 if p >= 240 else 0)
    return "$+%9.1f +%9.1f kg %X000\r\n" % (p, 0, s1)


def palavras_status_bit(p, e):
    # SWA '+' (one decimal, increment 1), SWC ' '; SWB 0x30 (always 1, kg) + bit 0 the set-point
    # output (on from 240 kg), bit 1 centre of zero, bit 3 motion: settled '0' or '1', moving '8'
    # or '9', so no one character marks a settled weight
    swb = 0x30 | (1 if p >= 240 else 0) | (2 if p == 0 else 0) | (8 if e == "movendo" else 0)
    q = "\x02+" + chr(swb) + " " + "%06d" % round(p * 10) + "000000\r"
    return q + chr((-sum(map(ord, q))) & 0x7F)


def tamanho_livre(p, e):
    return "%s,GS,%.1f,kg\r\n" % ("US" if e == "movendo" else "ST", p)


FORMATOS = [
    ("continuo_status_checksum", continuo_status_checksum,
     "<STX><SWA><SWB><SWC><peso 6><tara 6><CR><CKS>: movimento no bit 3 de SWB ('0' parado, '8' em movimento), soma de verificação depois do CR",
     "INICIO_STRING=2 TAMANHO_BUFFER=17 POSICOES_PESO=4 TAMANHO_STRING=6 NUMERO_DECIMAIS=1 UTILIZA_ESTABILIZACAO_BALANCA=1 POSICOES_ESTAB=2 CARACTER_ESTAB=0"),
    ("comandos_s_s_d", comandos_s_s_d,
     "\"S S     212.4 kg\" estável, \"S D\" dinâmico, peso em 10 posições com ponto, CR LF",
     "NUMERO_DECIMAIS=1 UTILIZA_ESTABILIZACAO_BALANCA=1 CARACTER_ESTAB=S"),
    ("virgulas_palavras", virgulas_palavras,
     "\"ST,GS,+00212.4kg\" / \"US,GS,...\" separado por vírgulas, CR LF",
     "NUMERO_DECIMAIS=1 UTILIZA_ESTABILIZACAO_BALANCA=1"),
    ("sma_lf_cr", sma_lf_cr,
     "<LF><s><r><n><m><f><peso 10><uuu><CR>: s 'Z' no zero, m 'M' em movimento e branco parado",
     "INICIO_STRING=10 NUMERO_DECIMAIS=1 UTILIZA_ESTABILIZACAO_BALANCA=1 CARACTER_ESTAB=' '"),
    ("sinal_primeiro_unidade", sinal_primeiro_unidade,
     "sinal, branco, peso em 8 posições com ponto, branco, unidade só quando parado, CR LF (16 caracteres)",
     "NUMERO_DECIMAIS=1 UTILIZA_ESTABILIZACAO_BALANCA=1 CARACTER_ESTAB=k"),
    ("stx_polaridade_status", stx_polaridade_status,
     "<STX><polaridade><peso 7><K><G><status><CR><LF>: status 'M' em movimento, branco válido",
     "INICIO_STRING=2 TAMANHO_BUFFER=13 POSICOES_PESO=4 TAMANHO_STRING=5 NUMERO_DECIMAIS=1 UTILIZA_ESTABILIZACAO_BALANCA=1 POSICOES_ESTAB=11 CARACTER_ESTAB=' '"),
    ("cr_etx_status", cr_etx_status,
     "<CR><sinal><peso 7><status><kg><G><ETX>: começa com CR, status 'M' ou branco",
     "NUMERO_DECIMAIS=1 UTILIZA_ESTABILIZACAO_BALANCA=1 CARACTER_ESTAB=' '"),
    ("impressora_zero_esconde", impressora_zero_esconde,
     "<sinal><peso 7><kg><G><cc><CR>: cc 'MO' em movimento, 'CZ' no zero, brancos parado",
     "NUMERO_DECIMAIS=1 UTILIZA_ESTABILIZACAO_BALANCA=1 CARACTER_ESTAB=' '"),
    ("byte_status_letra", byte_status_letra,
     "<STX><status = 0x20 + bits: 0x40 parado, 0x08 zero><peso 8> kg<CR><LF>: 'a' parado, 'i' parado no zero, '!' em movimento",
     "INICIO_STRING=2 NUMERO_DECIMAIS=1 UTILIZA_ESTABILIZACAO_BALANCA=1 POSICOES_ESTAB=1 CARACTER_ESTAB=a"),
    ("reles_checksum", reles_checksum,
     "<STX><sinal><peso 7><relé><relé><status><2 caracteres hex de verificação><CR><LF>: sem marca de movimento, o relé '1' colado ao peso",
     "INICIO_STRING=2 POSICOES_PESO=4 TAMANHO_STRING=5 NUMERO_DECIMAIS=1 UTILIZA_ESTABILIZACAO_BALANCA=0"),
    ("digito_decimais_checksum", digito_decimais_checksum,
     "<STX><'0' parado / '1' em movimento><+><peso 6><dígito de decimais><2 hex de verificação><CR>",
     "INICIO_STRING=2 POSICOES_PESO=3 TAMANHO_STRING=6 NUMERO_DECIMAIS=1 UTILIZA_ESTABILIZACAO_BALANCA=1 POSICOES_ESTAB=1 CARACTER_ESTAB=0"),
    ("estavel_no_fim", estavel_no_fim,
     "<STX><sinal><peso 7><G><'M' ou branco><'Z' ou branco><-> kg<ETX>",
     "INICIO_STRING=2 NUMERO_DECIMAIS=1 UTILIZA_ESTABILIZACAO_BALANCA=1 CARACTER_ESTAB=' '"),
    ("so_peso", so_peso,
     "sinal e peso em 7 posições, CR LF, sem nenhuma marca: estável por repetição",
     "NUMERO_DECIMAIS=1 UTILIZA_ESTABILIZACAO_BALANCA=0"),
    ("nibbles_hex", nibbles_hex,
     "$<peso 10 com sinal> <tara 10> kg <s1 s2 s3 s4 em hexadecimal>: movimento no bit 1 de s1, que também leva zero e saída de ponto de ajuste",
     "INEXPRIMIVEL=caractere"),
    ("tamanho_livre", tamanho_livre,
     "\"ST,GS,212.4,kg\": campos sem enchimento, o tamanho da linha muda com o peso",
     "INEXPRIMIVEL=tamanho"),
    ("palavras_status_bit", palavras_status_bit,
     "<STX><SWA><SWB><SWC><peso 6><tara 6><CR><CKS>: movimento no bit 3 de SWB, que também leva o centro de zero e a saída do ponto de ajuste de 240 kg (parado '0' ou '1', em movimento '8' ou '9')",
     "INICIO_STRING=2 TAMANHO_BUFFER=17 POSICOES_PESO=4 TAMANHO_STRING=6 NUMERO_DECIMAIS=1 UTILIZA_ESTABILIZACAO_BALANCA=1 POSICOES_ESTAB='' CARACTER_ESTAB='' POSICAO_BYTE_ESTAB=2 MASCARA_BIT_ESTAB=8 BIT_ESTAB_MOVIMENTO=1",
     [262.3, 214.8, 251.6],
     "carcaças acima e abaixo do ponto de ajuste: uma só mostra um caractere parado"),
]


def fluxo(formato, pesos, rng):
    """(ms, bytes) reads: empty, then each carcass arriving, settling, held, leaving."""
    quadros = []

    def emitir(p, e, n=1):
        for _ in range(n):
            quadros.append(formato(p, e))

    emitir(0.0, "zero", 80)  # the station connects, checks and connects again meanwhile
    for alvo in pesos:
        # Arriving: a damped swing towards the weight, each value held as the display holds it.
        valores = []
        for k in range(1, 6):
            v = alvo * (1 - 0.55 ** k) + rng.uniform(-6, 6) / k
            valores.append(round(max(v, 0.2), 1))
        for v in valores:
            emitir(v, "movendo", ATUALIZA)
        emitir(alvo, "movendo", 3)      # the motion flag clears a moment after the value settles
        emitir(alvo, "estavel", 30)
        emitir(alvo, "movendo", 2)      # lifted: the first moving frames still show the weight
        for v in (alvo * 0.6, alvo * 0.2):
            emitir(round(v, 1), "movendo", ATUALIZA)
        emitir(0.0, "movendo", 3)
        emitir(0.0, "zero", 22)
    leituras = []
    ms = 0
    for q in quadros:
        leituras.append((ms, q))
        ms += 1000 // QUADROS_POR_S
    return leituras


def escapar(b):
    r = ""
    for ch in b:
        c = ord(ch)
        if ch == "\\":
            r += "\\\\"
        elif 0x20 <= c < 0x7F:
            r += ch
        else:
            r += "\\x%02X" % c
    return r


def main():
    for i, (nome, formato, forma, espera, *extra) in enumerate(FORMATOS):
        rng = random.Random(i + 1)
        pesos = [round(rng.uniform(185, 290), 1) for _ in range(3)]
        if extra:  # weights the format needs, and why a capture must hold all of them
            pesos = extra[0]
        linhas = ["# pesagem-abate captura 1", "# origem corpus " + nome,
                  "# forma: " + forma, "# espera: " + espera,
                  "# pesos: " + ",".join("%.1f" % p for p in pesos)]
        if extra:
            linhas.append("# captura inteira: " + extra[1])
        for ms, q in fluxo(formato, pesos, rng):
            linhas.append("%d\t%s" % (ms, escapar(q)))
        with open(os.path.join(PASTA, nome + ".txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(linhas) + "\n")


if __name__ == "__main__":
    main()
