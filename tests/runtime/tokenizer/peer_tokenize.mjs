// Encodes and decodes texts with an independent tokenizer implementation (tokenizers.js).
// usage: node peer_tokenize.mjs PEERS_DIR TOKENIZER_JSON TOKENIZER_CONFIG_JSON < texts.json
// prints {"ids": [[...], ...], "decoded": ["...", ...]}
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

const [peers, tokenizerPath, configPath] = process.argv.slice(2);
const require = createRequire(path.join(peers, "package.json"));
const { Tokenizer } = require("@huggingface/tokenizers");
const tokenizer = new Tokenizer(JSON.parse(readFileSync(tokenizerPath, "utf8")), JSON.parse(readFileSync(configPath, "utf8")));
const texts = JSON.parse(readFileSync(0, "utf8"));
const ids = texts.map((t) => Array.from(tokenizer.encode(t, { add_special_tokens: false }).ids));
const decoded = ids.map((i) => (i.length ? tokenizer.decode(i, { skip_special_tokens: false }) : ""));
process.stdout.write(JSON.stringify({ ids, decoded }));
