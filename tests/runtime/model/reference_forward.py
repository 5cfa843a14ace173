"""Independent reference forward pass of the text decoders, in numpy (float64).

Reads a model folder (config.json, safetensors files in the MLX layout), dequantizes the affine
4/8-bit weights itself and prints the logits of every position of the given token ids as
little-endian float32 to stdout.

usage: reference_forward.py MODEL_DIR TOKEN_ID...
"""
import glob
import json
import math
import os
import struct
import sys

import numpy as np


def load_tensors(folder):
    tensors = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.safetensors"))):
        with open(path, "rb") as f:
            data = f.read()
        (n,) = struct.unpack("<Q", data[:8])
        header = json.loads(data[8:8 + n])
        base = 8 + n
        for name, info in header.items():
            if name == "__metadata__":
                continue
            start, end = info["data_offsets"]
            raw = data[base + start: base + end]
            dtype = info["dtype"]
            shape = info["shape"]
            if dtype == "BF16":
                arr = (np.frombuffer(raw, dtype="<u2").astype(np.uint32) << 16).view(np.float32)
            elif dtype == "F16":
                arr = np.frombuffer(raw, dtype="<f2").astype(np.float32)
            elif dtype == "F32":
                arr = np.frombuffer(raw, dtype="<f4")
            elif dtype == "U32":
                arr = np.frombuffer(raw, dtype="<u4")
            else:
                raise ValueError(dtype)
            tensors[name] = arr.reshape(shape)
    return tensors


QUANT = {}


def weight(t, module):
    w = t[module + ".weight"]
    if module + ".scales" not in t:
        return w.astype(np.float64)
    spec = QUANT.get(module, QUANT)
    bits, group = spec["bits"], spec["group_size"]
    scales = t[module + ".scales"].astype(np.float64)
    biases = t[module + ".biases"].astype(np.float64)
    rows, packed = w.shape
    per_word = 32 // bits
    shifts = np.arange(per_word, dtype=np.uint32) * bits
    q = (w[:, :, None] >> shifts[None, None, :]) & ((1 << bits) - 1)
    q = q.reshape(rows, packed * per_word).astype(np.float64)
    cols = q.shape[1]
    q = q.reshape(rows, cols // group, group)
    return (q * scales[:, :, None] + biases[:, :, None]).reshape(rows, cols)


def rms_norm(x, w, eps, plus_one):
    scale = (1.0 + w) if plus_one else w
    return x / np.sqrt(np.mean(x * x, axis=-1, keepdims=True) + eps) * scale


def rope(x, positions, base, scaling_factor):
    # x: [T, heads, dim]; rotates element i with element i + dim/2
    dim = x.shape[-1]
    half = dim // 2
    inv = 1.0 / (base ** (np.arange(0, half, dtype=np.float64) * 2.0 / dim)) / scaling_factor
    ang = positions[:, None].astype(np.float64) * inv[None, :]
    cos = np.cos(ang)[:, None, :]
    sin = np.sin(ang)[:, None, :]
    x1, x2 = x[..., :half], x[..., half:]
    return np.concatenate([x1 * cos - x2 * sin, x2 * cos + x1 * sin], axis=-1)


def bf16_round(v):
    b = np.array([v], dtype=np.float32).view(np.uint32)[0]
    b = (int(b) + 0x7FFF + ((int(b) >> 16) & 1)) & 0xFFFF0000
    return float(np.array([b], dtype=np.uint32).view(np.float32)[0])


def gemma4(cfg, t, tokens, pictures=None):
    """Gemma 4 text decoder: per-layer inputs, shared keys and values, proportional rotary.

    pictures: optional (positions, features): the tokens at those positions take the feature rows
    in place of their embeddings and the pad token's per-layer embedding; with
    use_bidirectional_attention "vision", each run of such positions is one picture that its own
    tokens see whole in the sliding layers (still within the window)."""
    c = dict(cfg)
    c.update(cfg.get("text_config", {}))
    H, L, nh = c["hidden_size"], c["num_hidden_layers"], c["num_attention_heads"]
    hd, ghd = c["head_dim"], c.get("global_head_dim", c["head_dim"])
    P = c.get("hidden_size_per_layer_input", 0)
    S = c.get("num_kv_shared_layers", 0)
    W = c.get("sliding_window", 512)
    eps = c.get("rms_norm_eps", 1e-6)
    full = [x == "full_attention" for x in c["layer_types"]]
    rope_p = c.get("rope_parameters", {})
    prefix = "model." if "model.embed_tokens.weight" in t else "language_model.model."
    T = len(tokens)
    pos = np.arange(T, dtype=np.float64)

    def norm(x, name):
        return rms_norm(x, t[prefix + name].astype(np.float64), eps, False)

    def plain(x):
        return x / np.sqrt(np.mean(x * x, axis=-1, keepdims=True) + eps)

    def rotate(x, d, is_full):
        p = rope_p.get("full_attention" if is_full else "sliding_attention", {})
        theta = p.get("rope_theta", 1e6 if is_full else 1e4)
        turning = int(p.get("partial_rotary_factor", 1.0) * d // 2) if is_full else d // 2
        inv = np.zeros(d // 2)
        inv[:turning] = 1.0 / (theta ** (np.arange(0, 2 * turning, 2, dtype=np.float64) / d))
        ang = pos[:, None] * inv[None, :]
        emb = np.concatenate([ang, ang], axis=-1)[:, None, :]
        half = d // 2
        rot = np.concatenate([-x[..., half:], x[..., :half]], axis=-1)
        return x * np.cos(emb) + rot * np.sin(emb)

    def gelu(x):
        return 0.5 * x * (1.0 + np.tanh(math.sqrt(2.0 / math.pi) * (x + 0.044715 * x ** 3)))

    emb = weight(t, prefix + "embed_tokens")
    h = emb[tokens] * bf16_round(math.sqrt(H))
    block = np.full(T, -1)
    ple_tokens = np.array(tokens)
    if pictures is not None:
        where, features = pictures
        h[where] = features
        ple_tokens[where] = c.get("pad_token_id", 0)
        inside = np.zeros(T, dtype=bool)
        inside[where] = True
        starts = inside & ~np.concatenate([[False], inside[:-1]])
        block = np.where(inside, np.cumsum(starts) - 1, -1)
    same_block = (block[:, None] >= 0) & (block[:, None] == block[None, :])
    if c.get("use_bidirectional_attention") != "vision":
        same_block[:] = False
    if P:
        own = weight(t, prefix + "embed_tokens_per_layer")[ple_tokens] * bf16_round(math.sqrt(P))
        proj = (h @ weight(t, prefix + "per_layer_model_projection").T) * H ** -0.5
        proj = norm(proj.reshape(T, L, P), "per_layer_projection_norm.weight")
        per_layer = (proj + own.reshape(T, L, P)) * 2 ** -0.5
    first_shared = L - S
    kvs = {}
    for i in range(L):
        p = "layers.%d." % i
        d = ghd if full[i] else hd
        x = norm(h, p + "input_layernorm.weight")
        q = norm((x @ weight(t, prefix + p + "self_attn.q_proj").T).reshape(T, nh, d), p + "self_attn.q_norm.weight")
        if i < first_shared:
            k = x @ weight(t, prefix + p + "self_attn.k_proj").T
            if c.get("attention_k_eq_v") and full[i]:
                v = k.copy()
            else:
                v = x @ weight(t, prefix + p + "self_attn.v_proj").T
            k = norm(k.reshape(T, -1, d), p + "self_attn.k_norm.weight")
            v = plain(v.reshape(T, -1, d))
            kvs[i] = (rotate(k, d, full[i]), v)
            src = i
        else:
            src = max(j for j in range(first_shared) if full[j] == full[i])
        k, v = kvs[src]
        q = rotate(q, d, full[i])
        k = np.repeat(k, nh // k.shape[1], axis=1)
        v = np.repeat(v, nh // v.shape[1], axis=1)
        sc = np.einsum("qhd,khd->hqk", q, k)
        idx = np.arange(T)
        mask = idx[:, None] >= idx[None, :]
        if not full[i]:
            mask = (mask | same_block) & ((idx[:, None] - idx[None, :]) < W)
        sc = np.where(mask[None], sc, -np.inf)
        sc = np.exp(sc - sc.max(-1, keepdims=True))
        sc /= sc.sum(-1, keepdims=True)
        a = np.einsum("hqk,khd->qhd", sc, v).reshape(T, nh * d) @ weight(t, prefix + p + "self_attn.o_proj").T
        h = h + norm(a, p + "post_attention_layernorm.weight")
        x = norm(h, p + "pre_feedforward_layernorm.weight")
        m = (gelu(x @ weight(t, prefix + p + "mlp.gate_proj").T) * (x @ weight(t, prefix + p + "mlp.up_proj").T)) @ weight(t, prefix + p + "mlp.down_proj").T
        h = h + norm(m, p + "post_feedforward_layernorm.weight")
        if P:
            g = gelu(h @ weight(t, prefix + p + "per_layer_input_gate").T) * per_layer[:, i, :]
            h = h + norm(g @ weight(t, prefix + p + "per_layer_projection").T, p + "post_per_layer_input_norm.weight")
        if prefix + p + "layer_scalar" in t:
            h = h * t[prefix + p + "layer_scalar"].astype(np.float64)[0]
    h = norm(h, "norm.weight")
    logits = h @ emb.T
    cap = c.get("final_logit_softcapping")
    if cap:
        logits = np.tanh(logits / cap) * cap
    return logits


def main():
    folder = sys.argv[1]
    tokens = np.array([int(v) for v in sys.argv[2:]])
    cfg = json.load(open(os.path.join(folder, "config.json")))
    t = load_tensors(folder)
    QUANT.update(cfg.get("quantization", {}))
    mt = cfg["model_type"]
    if mt in ("gemma4", "gemma4_text"):
        sys.stdout.buffer.write(gemma4(cfg, t, tokens).astype("<f4").tobytes())
        return
    gemma = mt == "gemma3_text"
    H = cfg["hidden_size"]
    nh = cfg["num_attention_heads"]
    nkv = cfg["num_key_value_heads"]
    hd = cfg.get("head_dim", H // nh)
    eps = cfg.get("rms_norm_eps", 1e-6)
    L = cfg["num_hidden_layers"]
    T = len(tokens)
    pos = np.arange(T)

    emb = weight(t, "model.embed_tokens")
    h = emb[tokens]
    if gemma:
        h = h * bf16_round(math.sqrt(H))
    for i in range(L):
        p = "model.layers.%d." % i
        x = rms_norm(h, t[p + "input_layernorm.weight"].astype(np.float64), eps, gemma)
        q = x @ weight(t, p + "self_attn.q_proj").T
        k = x @ weight(t, p + "self_attn.k_proj").T
        v = x @ weight(t, p + "self_attn.v_proj").T
        if p + "self_attn.q_proj.bias" in t:
            q += t[p + "self_attn.q_proj.bias"]
            k += t[p + "self_attn.k_proj.bias"]
            v += t[p + "self_attn.v_proj.bias"]
        q = q.reshape(T, nh, hd)
        k = k.reshape(T, nkv, hd)
        v = v.reshape(T, nkv, hd)
        if p + "self_attn.q_norm.weight" in t:
            q = rms_norm(q, t[p + "self_attn.q_norm.weight"].astype(np.float64), eps, gemma)
            k = rms_norm(k, t[p + "self_attn.k_norm.weight"].astype(np.float64), eps, gemma)
        window = None
        if gemma:
            pattern = cfg.get("sliding_window_pattern", 6)
            sliding = (i + 1) % pattern != 0
            base = cfg.get("rope_local_base_freq", 10000.0) if sliding else cfg.get("rope_theta", 1e6)
            factor = 1.0
            rs = cfg.get("rope_scaling")
            if not sliding and rs and rs.get("rope_type", rs.get("type")) == "linear":
                factor = rs["factor"]
            window = cfg.get("sliding_window") if sliding else None
            scale = cfg.get("query_pre_attn_scalar", 256) ** -0.5
        else:
            base = cfg.get("rope_theta", 10000.0)
            factor = 1.0
            scale = hd ** -0.5
        q = rope(q, pos, base, factor)
        k = rope(k, pos, base, factor)
        rep = nh // nkv
        k = np.repeat(k, rep, axis=1)
        v = np.repeat(v, rep, axis=1)
        scores = np.einsum("qhd,khd->hqk", q, k) * scale
        mask = np.tril(np.ones((T, T), dtype=bool))
        if window:
            idx = np.arange(T)
            mask &= (idx[:, None] - idx[None, :]) < window
        scores = np.where(mask[None], scores, -np.inf)
        scores = scores - scores.max(-1, keepdims=True)
        probs = np.exp(scores)
        probs /= probs.sum(-1, keepdims=True)
        ctx = np.einsum("hqk,khd->qhd", probs, v).reshape(T, nh * hd)
        a = ctx @ weight(t, p + "self_attn.o_proj").T
        if gemma:
            a = rms_norm(a, t[p + "post_attention_layernorm.weight"].astype(np.float64), eps, True)
            h = h + a
            x = rms_norm(h, t[p + "pre_feedforward_layernorm.weight"].astype(np.float64), eps, True)
        else:
            h = h + a
            x = rms_norm(h, t[p + "post_attention_layernorm.weight"].astype(np.float64), eps, False)
        g = x @ weight(t, p + "mlp.gate_proj").T
        u = x @ weight(t, p + "mlp.up_proj").T
        if gemma:
            act = 0.5 * g * (1.0 + np.tanh(math.sqrt(2.0 / math.pi) * (g + 0.044715 * g ** 3)))
        else:
            act = g / (1.0 + np.exp(-g))
        m = (act * u) @ weight(t, p + "mlp.down_proj").T
        if gemma:
            m = rms_norm(m, t[p + "post_feedforward_layernorm.weight"].astype(np.float64), eps, True)
        h = h + m
    h = rms_norm(h, t["model.norm.weight"].astype(np.float64), eps, gemma)
    head = weight(t, "lm_head") if "lm_head.weight" in t else emb
    logits = h @ head.T
    cap = cfg.get("final_logit_softcapping")
    if cap:
        logits = np.tanh(logits / cap) * cap
    sys.stdout.buffer.write(logits.astype("<f4").tobytes())


if __name__ == "__main__":
    main()
