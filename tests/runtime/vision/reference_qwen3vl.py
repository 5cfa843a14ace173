"""Independent reference of the Qwen3-VL picture path, in numpy (float64) and PIL.

preprocess IMAGE PREPROCESSOR_JSON [WIDTH HEIGHT]
    Resizes and cuts the image as the model's own image processor does (PIL bicubic, smart
    resize, rescale, normalise, patch order) - first to WIDTH x HEIGHT when given. Writes a JSON
    line (width, height, grid) followed by the resized RGB bytes and the patches as float32.

forward MODEL_DIR IMAGE VIDEO_FRAMES TOKEN_ID...
    Runs the vision tower on the image and on the video (frames as a comma-separated list of
    files; "-" for none) and the language model on the tokens (picture tokens take their
    features). Writes a JSON line (tokens, deepstack count) followed by the merged features of the
    image and then the video, each deepstack feature set likewise, and the logits of every
    position, all float32.
"""
import json
import math
import os
import sys

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "model"))
from reference_forward import QUANT, load_tensors, rms_norm, weight  # noqa: E402


def smart_resize(height, width, factor, min_pixels, max_pixels):
    if max(height, width) / min(height, width) > 200:
        raise ValueError("aspect")
    h_bar = round(height / factor) * factor
    w_bar = round(width / factor) * factor
    if h_bar * w_bar > max_pixels:
        beta = math.sqrt((height * width) / max_pixels)
        h_bar = max(factor, math.floor(height / beta / factor) * factor)
        w_bar = max(factor, math.floor(width / beta / factor) * factor)
    elif h_bar * w_bar < min_pixels:
        beta = math.sqrt(min_pixels / (height * width))
        h_bar = math.ceil(height * beta / factor) * factor
        w_bar = math.ceil(width * beta / factor) * factor
    return h_bar, w_bar


def smart_resize_video(frames, height, width, tps, factor, min_pixels, max_pixels):
    h_bar = round(height / factor) * factor
    w_bar = round(width / factor) * factor
    t_bar = max(1, round(frames / tps)) * tps
    if t_bar * h_bar * w_bar > max_pixels:
        beta = math.sqrt((frames * height * width) / max_pixels)
        h_bar = max(factor, math.floor(height / beta / factor) * factor)
        w_bar = max(factor, math.floor(width / beta / factor) * factor)
    elif t_bar * h_bar * w_bar < min_pixels:
        beta = math.sqrt(min_pixels / (frames * height * width))
        h_bar = math.ceil(height * beta / factor) * factor
        w_bar = math.ceil(width * beta / factor) * factor
    return h_bar, w_bar


def normalize(rgb, pp):
    px = (rgb.astype(np.float64) * (1 / 255)).astype(np.float32)
    px = (px - np.array(pp["image_mean"], dtype=np.float32)) / np.array(pp["image_std"], dtype=np.float32)
    return px.transpose(2, 0, 1)


def cut(frames, pp):
    ps, ms, tps = pp["patch_size"], pp["merge_size"], pp["temporal_patch_size"]
    patches = np.stack(frames)
    while patches.shape[0] % tps:
        patches = np.concatenate([patches, patches[-1:]])
    gt, (h, w) = patches.shape[0] // tps, patches.shape[2:]
    gh, gw = h // ps, w // ps
    patches = patches.reshape(gt, tps, 3, gh // ms, ms, ps, gw // ms, ms, ps)
    patches = patches.transpose(0, 3, 6, 4, 7, 2, 1, 5, 8).reshape(gt * gh * gw, 3 * tps * ps * ps)
    return patches, (gt, gh, gw)


def preprocess_video(paths, pp):
    images = [Image.open(p).convert("RGB") for p in paths]
    mn = pp.get("min_pixels", pp.get("size", {}).get("shortest_edge"))
    mx = pp.get("max_pixels", pp.get("size", {}).get("longest_edge"))
    h, w = smart_resize_video(len(images), images[0].height, images[0].width, pp["temporal_patch_size"],
                              pp["patch_size"] * pp["merge_size"], mn, mx)
    frames = [normalize(np.asarray(i.resize((w, h), Image.BICUBIC) if i.size != (w, h) else i, dtype=np.uint8), pp) for i in images]
    return cut(frames, pp)


def preprocess(path, pp, size=None):
    image = Image.open(path).convert("RGB")
    if size:
        image = image.resize(size, Image.BICUBIC)
    ps, ms, tps = pp["patch_size"], pp["merge_size"], pp["temporal_patch_size"]
    mn = pp.get("min_pixels", pp.get("size", {}).get("shortest_edge"))
    mx = pp.get("max_pixels", pp.get("size", {}).get("longest_edge"))
    h, w = smart_resize(image.height, image.width, ps * ms, mn, mx)
    if (w, h) != image.size:
        image = image.resize((w, h), Image.BICUBIC)
    rgb = np.asarray(image, dtype=np.uint8)
    patches, grid = cut([normalize(rgb, pp)] * tps, pp)
    return rgb, patches, grid


def layer_norm(x, t, name):
    mean = x.mean(-1, keepdims=True)
    var = ((x - mean) ** 2).mean(-1, keepdims=True)
    return (x - mean) / np.sqrt(var + 1e-6) * t[name + ".weight"].astype(np.float64) + t[name + ".bias"].astype(np.float64)


def linear(x, t, name):
    return x @ weight(t, name).T + t[name + ".bias"].astype(np.float64)


erf = np.frompyfunc(math.erf, 1, 1)


def gelu(x, tanh):
    if tanh:
        return 0.5 * x * (1.0 + np.tanh(math.sqrt(2.0 / math.pi) * (x + 0.044715 * x ** 3)))
    return 0.5 * x * (1.0 + erf(x / math.sqrt(2.0)).astype(np.float64))


def rotate_half(x):
    half = x.shape[-1] // 2
    return np.concatenate([-x[..., half:], x[..., :half]], axis=-1)


def vision(t, vc, patches, grid):
    p = "vision_tower."
    hidden, heads = vc["hidden_size"], vc["num_heads"]
    hd = hidden // heads
    ms = vc["spatial_merge_size"]
    w = t[p + "patch_embed.proj.weight"].astype(np.float64)      # [out, time, y, x, channel]
    w = w.transpose(0, 4, 1, 2, 3).reshape(hidden, -1)
    x = patches.astype(np.float64) @ w.T + t[p + "patch_embed.proj.bias"].astype(np.float64)

    gt, gh, gw = grid
    side = int(math.isqrt(vc["num_position_embeddings"]))
    table = t[p + "pos_embed.weight"].astype(np.float64)
    hi, wi = np.linspace(0, side - 1, gh), np.linspace(0, side - 1, gw)
    hf, wf = hi.astype(int), wi.astype(int)
    hc, wc = np.minimum(hf + 1, side - 1), np.minimum(wf + 1, side - 1)
    dh, dw = (hi - hf)[:, None, None], (wi - wf)[None, :, None]
    pe = ((1 - dh) * (1 - dw) * table[hf[:, None] * side + wf[None, :]] + (1 - dh) * dw * table[hf[:, None] * side + wc[None, :]]
          + dh * (1 - dw) * table[hc[:, None] * side + wf[None, :]] + dh * dw * table[hc[:, None] * side + wc[None, :]])
    pe = pe.reshape(gh // ms, ms, gw // ms, ms, hidden).transpose(0, 2, 1, 3, 4).reshape(-1, hidden)
    x = x + np.tile(pe, (gt, 1))

    hpos = np.broadcast_to(np.arange(gh)[:, None], (gh, gw)).reshape(gh // ms, ms, gw // ms, ms).transpose(0, 2, 1, 3).reshape(-1)
    wpos = np.broadcast_to(np.arange(gw)[None, :], (gh, gw)).reshape(gh // ms, ms, gw // ms, ms).transpose(0, 2, 1, 3).reshape(-1)
    dim = hd // 2
    inv = 1.0 / (10000.0 ** (np.arange(0, dim, 2, dtype=np.float64) / dim))
    freqs = np.concatenate([hpos[:, None] * inv, wpos[:, None] * inv], axis=-1)
    freqs = np.tile(freqs, (gt, 1))
    emb = np.concatenate([freqs, freqs], axis=-1)
    cos, sin = np.cos(emb)[:, None, :], np.sin(emb)[:, None, :]

    n = x.shape[0]
    frame = gh * gw
    tanh = vc.get("hidden_act", "gelu_pytorch_tanh") != "gelu"
    deep = []
    for i in range(vc["depth"]):
        b = p + "blocks.%d." % i
        y = layer_norm(x, t, b + "norm1")
        qkv = linear(y, t, b + "attn.qkv").reshape(n, 3, heads, hd)
        q, k, v = qkv[:, 0], qkv[:, 1], qkv[:, 2]
        q = q * cos + rotate_half(q) * sin
        k = k * cos + rotate_half(k) * sin
        out = np.zeros((n, heads, hd))
        for s in range(0, n, frame):
            qs, ks, vs = q[s:s + frame], k[s:s + frame], v[s:s + frame]
            sc = np.einsum("qhd,khd->hqk", qs, ks) / math.sqrt(hd)
            sc = np.exp(sc - sc.max(-1, keepdims=True))
            sc /= sc.sum(-1, keepdims=True)
            out[s:s + frame] = np.einsum("hqk,khd->qhd", sc, vs)
        x = x + linear(out.reshape(n, hidden), t, b + "attn.proj")
        y = layer_norm(x, t, b + "norm2")
        x = x + linear(gelu(linear(y, t, b + "mlp.linear_fc1"), tanh), t, b + "mlp.linear_fc2")
        if i in vc.get("deepstack_visual_indexes", []):
            j = vc["deepstack_visual_indexes"].index(i)
            deep.append(merger(t, p + "deepstack_merger_list.%d." % j, x, ms, True))
    return merger(t, p + "merger.", x, ms, False), deep


def merger(t, m, x, ms, post):
    width = x.shape[1] * ms * ms
    y = layer_norm(x.reshape(-1, width), t, m + "norm") if post else layer_norm(x, t, m + "norm").reshape(-1, width)
    return linear(gelu(linear(y, t, m + "linear_fc1"), False), t, m + "linear_fc2")


def rope_index(tokens, cfg, image_grid, video_grid):
    # Text counts up on all three axes; an image block lies on its merged grid; each temporal
    # patch of a video is a block of its own.
    ms = cfg["vision_config"]["spatial_merge_size"]
    image, video = cfg["image_token_id"], cfg["video_token_id"]
    pos = []
    st = 0
    i = 0
    while i < len(tokens):
        if tokens[i] in (image, video):
            grid = image_grid if tokens[i] == image else (1, video_grid[1], video_grid[2])
            gt, gh, gw = grid[0], grid[1] // ms, grid[2] // ms
            tt, hh, ww = np.meshgrid(np.arange(gt), np.arange(gh), np.arange(gw), indexing="ij")
            block = np.stack([tt.reshape(-1), hh.reshape(-1), ww.reshape(-1)], axis=1) + st
            pos.extend(block.tolist())
            st = int(block.max()) + 1
            i += gt * gh * gw
        else:
            pos.append([st, st, st])
            st += 1
            i += 1
    return np.array(pos, dtype=np.float64)


def language(t, cfg, tokens, features, deep, image_grid, video_grid):
    tc = cfg["text_config"]
    p = "language_model.model."
    H, nh, nkv = tc["hidden_size"], tc["num_attention_heads"], tc["num_key_value_heads"]
    hd = tc.get("head_dim", H // nh)
    eps = tc.get("rms_norm_eps", 1e-6)
    T = len(tokens)
    tokens = np.array(tokens)
    mask_image = tokens == cfg["image_token_id"]
    mask_video = tokens == cfg["video_token_id"]
    mask_visual = mask_image | mask_video
    h = weight(t, p + "embed_tokens")[tokens]
    h[mask_image] = features[0]
    h[mask_video] = features[1]
    pos = rope_index(tokens.tolist(), cfg, image_grid, video_grid)
    inv = 1.0 / (tc["rope_theta"] ** (np.arange(0, hd, 2, dtype=np.float64) / hd))
    freqs = pos.T[:, :, None] * inv[None, None, :]          # [3, T, hd/2]
    section = tc["rope_scaling"]["mrope_section"]
    f = freqs[0].copy()
    f[:, 1:section[1] * 3:3] = freqs[1][:, 1:section[1] * 3:3]
    f[:, 2:section[2] * 3:3] = freqs[2][:, 2:section[2] * 3:3]
    emb = np.concatenate([f, f], axis=-1)
    cos, sin = np.cos(emb)[:, None, :], np.sin(emb)[:, None, :]
    for i in range(tc["num_hidden_layers"]):
        lp = p + "layers.%d." % i
        x = rms_norm(h, t[lp + "input_layernorm.weight"].astype(np.float64), eps, False)
        q = (x @ weight(t, lp + "self_attn.q_proj").T).reshape(T, nh, hd)
        k = (x @ weight(t, lp + "self_attn.k_proj").T).reshape(T, nkv, hd)
        v = (x @ weight(t, lp + "self_attn.v_proj").T).reshape(T, nkv, hd)
        q = rms_norm(q, t[lp + "self_attn.q_norm.weight"].astype(np.float64), eps, False)
        k = rms_norm(k, t[lp + "self_attn.k_norm.weight"].astype(np.float64), eps, False)
        q = q * cos + rotate_half(q) * sin
        k = k * cos + rotate_half(k) * sin
        k = np.repeat(k, nh // nkv, axis=1)
        v = np.repeat(v, nh // nkv, axis=1)
        sc = np.einsum("qhd,khd->hqk", q, k) / math.sqrt(hd)
        sc = np.where(np.tril(np.ones((T, T), dtype=bool))[None], sc, -np.inf)
        sc = np.exp(sc - sc.max(-1, keepdims=True))
        sc /= sc.sum(-1, keepdims=True)
        h = h + np.einsum("hqk,khd->qhd", sc, v).reshape(T, nh * hd) @ weight(t, lp + "self_attn.o_proj").T
        x = rms_norm(h, t[lp + "post_attention_layernorm.weight"].astype(np.float64), eps, False)
        g = x @ weight(t, lp + "mlp.gate_proj").T
        u = x @ weight(t, lp + "mlp.up_proj").T
        h = h + ((g / (1.0 + np.exp(-g))) * u) @ weight(t, lp + "mlp.down_proj").T
        if i < len(deep[0]):
            h[mask_image] += deep[0][i]
            h[mask_video] += deep[1][i]
    h = rms_norm(h, t[p + "norm.weight"].astype(np.float64), eps, False)
    head = weight(t, "language_model.lm_head") if "language_model.lm_head.weight" in t else weight(t, p + "embed_tokens")
    return h @ head.T


def main():
    out = sys.stdout.buffer
    if sys.argv[1] == "preprocess":
        pp = json.load(open(sys.argv[3]))
        size = (int(sys.argv[4]), int(sys.argv[5])) if len(sys.argv) > 5 else None
        rgb, patches, grid = preprocess(sys.argv[2], pp, size)
        out.write((json.dumps({"width": rgb.shape[1], "height": rgb.shape[0], "grid": grid}) + "\n").encode())
        out.write(rgb.tobytes())
        out.write(patches.astype("<f4").tobytes())
        return
    folder, image, video = sys.argv[2], sys.argv[3], sys.argv[4]
    tokens = [int(v) for v in sys.argv[5:]]
    cfg = json.load(open(os.path.join(folder, "config.json")))
    pp = json.load(open(os.path.join(folder, "preprocessor_config.json")))
    t = load_tensors(folder)
    QUANT.update(cfg.get("quantization", {}))
    vc = cfg["vision_config"]
    width, n_deep = cfg["text_config"]["hidden_size"], len(vc.get("deepstack_visual_indexes", []))
    empty = (np.zeros((0, width)), [np.zeros((0, width))] * n_deep)
    image_grid = video_grid = None
    image_out, video_out = empty, empty
    if image != "-":
        _, patches, image_grid = preprocess(image, pp)
        image_out = vision(t, vc, patches, image_grid)
    if video != "-":
        patches, video_grid = preprocess_video(video.split(","), pp)
        video_out = vision(t, vc, patches, video_grid)
    features = (image_out[0], video_out[0])
    deep = (image_out[1], video_out[1])
    logits = language(t, cfg, tokens, features, deep, image_grid, video_grid)
    count = image_out[0].shape[0] + video_out[0].shape[0]
    out.write((json.dumps({"tokens": int(count), "deepstack": n_deep}) + "\n").encode())
    out.write(np.concatenate(features).astype("<f4").tobytes())
    for j in range(n_deep):
        out.write(np.concatenate([deep[0][j], deep[1][j]]).astype("<f4").tobytes())
    out.write(logits.astype("<f4").tobytes())


if __name__ == "__main__":
    main()
