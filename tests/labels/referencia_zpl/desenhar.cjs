// node DIR/desenhar.cjs DIR DPMM,IN.zpl,OUT.png...: each ZPL file drawn to a PNG by the reference
// renderer installed in DIR, at DPMM dots per millimetre, on a label of its ^PW x ^LL (or the
// renderer's default size).
const fs = require('node:fs');
const path = require('node:path');
// The renderer's Go runtime wants Web Crypto, which Debian's node 18 keeps off the global object.
globalThis.crypto ??= require('node:crypto').webcrypto;
const { ready } = require(path.join(process.argv[2], 'node_modules', 'zpl-renderer-js'));

(async () => {
  const { api } = await ready;
  for (const trabalho of process.argv.slice(3)) {
    const [dpmm, entrada, saida] = trabalho.split(',');
    const zpl = fs.readFileSync(entrada, 'utf8');
    const pw = /\^PW(\d+)/.exec(zpl), ll = /\^LL(\d+)/.exec(zpl);
    const mm = (m, padrao) => (m ? Number(m[1]) / Number(dpmm) : padrao);
    const png = await api.zplToBase64Async(zpl, mm(pw, 101.6), mm(ll, 101.6), Number(dpmm));
    fs.writeFileSync(saida, Buffer.from(png, 'base64'));
  }
})().catch((e) => {
  console.error(`desenhar.cjs: ${e}`);
  process.exit(1);
});
