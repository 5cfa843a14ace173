// Reads chat-completions answers with independent libraries: eventsource-parser for the raw
// event stream of a fixture file, and the OpenAI client library against a running server.
// Prints one JSON object: {"pieces": [...], "model": ..., "usage": {...}, "events": n}.
//
//   node peer_chat.mjs <peers dir> sse <fixture file>
//   node peer_chat.mjs <peers dir> openai <base URL> <key> <model> <stream 0|1>
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';

const [peers, mode, ...rest] = process.argv.slice(2);
const require = createRequire(peers + '/package.json');

function collect(result, chunk) {
  if (chunk.model && result.model === null) result.model = chunk.model;
  const choice = chunk.choices && chunk.choices[0];
  if (choice && choice.delta && typeof choice.delta.content === 'string' && choice.delta.content !== '')
    result.pieces.push(choice.delta.content);
  if (choice && typeof choice.finish_reason === 'string') result.finish = choice.finish_reason;
  if (chunk.usage) result.usage = chunk.usage;
}

if (mode === 'sse') {
  const { createParser } = require('eventsource-parser');
  const bytes = readFileSync(rest[0]);
  const result = { pieces: [], model: null, usage: null, finish: null, events: 0, comments: 0 };
  let done = false;
  const parser = createParser({
    onEvent(event) {
      if (done) return;
      result.events += 1;
      if (event.data === '[DONE]') { done = true; return; }
      collect(result, JSON.parse(event.data));
    },
    onComment() { result.comments += 1; },
  });
  // One byte at a time, through a streaming UTF-8 decoder, as a network reader would.
  const decoder = new TextDecoder('utf-8');
  for (let i = 0; i < bytes.length; i++) parser.feed(decoder.decode(bytes.subarray(i, i + 1), { stream: true }));
  parser.feed(decoder.decode());
  process.stdout.write(JSON.stringify(result));
} else if (mode === 'openai') {
  const OpenAI = require('openai').default ?? require('openai');
  const [baseURL, apiKey, model, stream] = rest;
  const client = new OpenAI({ baseURL, apiKey, maxRetries: 0 });
  const result = { pieces: [], model: null, usage: null, finish: null };
  const messages = [{ role: 'user', content: 'u' }];
  if (stream === '1') {
    const answer = await client.chat.completions.create({ model, messages, stream: true, stream_options: { include_usage: true } });
    for await (const chunk of answer) collect(result, chunk);
  } else {
    const answer = await client.chat.completions.create({ model, messages });
    result.model = answer.model;
    result.pieces.push(answer.choices[0].message.content);
    result.finish = answer.choices[0].finish_reason;
    result.usage = answer.usage;
  }
  process.stdout.write(JSON.stringify(result));
}
