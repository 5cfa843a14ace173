"""Independent reference of the Gemma 4 picture path, in numpy (float64) and PIL.

preprocess IMAGE PREPROCESSOR_JSON
    Resizes and cuts the image as the model's own image processor does (PIL bicubic to the
    largest aspect-keeping size within the patch budget, rescale, patch order). Writes a JSON
    line (width, height, rows, cols) followed by the resized RGB bytes and the patches as float32.

tower MODEL_DIR PATCHES ROWS COLS
    Runs the vision tower and its projector on one picture of ROWS x COLS patches (PATCHES: a
    file of float32 pixels in [0, 1], one row of patch*patch*3 values per patch, row by row over
    the picture). Writes a JSON line (tokens) followed by the pooled tower output and the
    projected features, both float32.

forward MODEL_DIR PATCHES IMAGE_GRIDS VIDEO_GRIDS TOKEN...
    The whole model on a prompt: the pictures of PATCHES (all pictures' patches one after the
    other, the images' and then the video frames') with their grids ("ROWSxCOLS,ROWSxCOLS,...",
    "-" for none); the images' features take the place of the image tokens of the prompt
    (image_token_id of config.json), the frames' those of the video tokens (video_token_id).
    Writes a JSON line (tokens: soft tokens) followed by the projected features (images, then
    frames) and the logits of every position, float32.
"""
import json
import math
import os
import sys

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "model"))
from reference_forward import QUANT, gemma4, load_tensors, rms_norm, weight  # noqa: E402


def gelu(x, tanh):
    if tanh:
        return 0.5 * x * (1.0 + np.tanh(math.sqrt(2.0 / math.pi) * (x + 0.044715 * x ** 3)))
    erf = np.vectorize(math.erf)
    return 0.5 * x * (1.0 + erf(x / math.sqrt(2.0)))


def clippable(x, t, module):
    name = module + ".linear" if module + ".linear.weight" in t else module
    if module + ".input_min" in t:
        x = np.clip(x, float(t[module + ".input_min"].reshape(-1)[0]), float(t[module + ".input_max"].reshape(-1)[0]))
    y = x @ weight(t, name).T
    if module + ".output_min" in t:
        y = np.clip(y, float(t[module + ".output_min"].reshape(-1)[0]), float(t[module + ".output_max"].reshape(-1)[0]))
    return y


def rotate(x, pos, base):
    # x: [n, heads, dim]; the first half of each head turns with the column, the second with
    # the row, each half as a head of its own size (element i with element i + quarter).
    dim = x.shape[-1]
    out = []
    for axis in range(2):
        part = x[..., axis * dim // 2:(axis + 1) * dim // 2]
        size = part.shape[-1]
        inv = 1.0 / base ** (np.arange(0, size, 2, dtype=np.float64) / size)
        ang = np.concatenate([pos[:, axis:axis + 1] * inv[None, :]] * 2, axis=-1)[:, None, :]
        rot = np.concatenate([-part[..., size // 2:], part[..., :size // 2]], axis=-1)
        out.append(part * np.cos(ang) + rot * np.sin(ang))
    return np.concatenate(out, axis=-1)


def tower(folder, patches, rows, cols):
    cfg = json.load(open(os.path.join(folder, "config.json")))
    QUANT.update(cfg.get("quantization", {}))
    vc = cfg["vision_config"]
    t = load_tensors(folder)
    p = "vision_tower."
    hidden, heads, kv = vc["hidden_size"], vc["num_attention_heads"], vc.get("num_key_value_heads", vc["num_attention_heads"])
    dim, eps, k = vc["head_dim"], vc.get("rms_norm_eps", 1e-6), vc["pooling_kernel_size"]
    base = vc.get("rope_parameters", {}).get("rope_theta", 100.0)
    tanh = vc.get("hidden_activation", "gelu_pytorch_tanh") != "gelu"
    n = rows * cols
    pos = np.stack([np.arange(n) % cols, np.arange(n) // cols], axis=-1).astype(np.int64)  # (x, y)

    x = (2.0 * (patches.astype(np.float64) - 0.5)) @ weight(t, p + "patch_embedder.input_proj").T
    table = t[p + "patch_embedder.position_embedding_table"].astype(np.float64)
    size = table.shape[1]
    onehot = np.eye(size)[pos]  # [n, 2, size]
    x = x + np.einsum("nas,ash->nh", onehot, table)

    for i in range(vc["num_hidden_layers"]):
        lp = p + "encoder.layers.%d." % i
        a = lp + "self_attn."
        nw = lambda name: t[lp + name + ".weight"].astype(np.float64)  # noqa: E731
        hs = rms_norm(x, nw("input_layernorm"), eps, False)
        q = clippable(hs, t, a + "q_proj").reshape(n, heads, dim)
        kk = clippable(hs, t, a + "k_proj").reshape(n, kv, dim)
        v = clippable(hs, t, a + "v_proj").reshape(n, kv, dim)
        q = rotate(rms_norm(q, t[a + "q_norm.weight"].astype(np.float64), eps, False), pos.astype(np.float64), base)
        kk = rotate(rms_norm(kk, t[a + "k_norm.weight"].astype(np.float64), eps, False), pos.astype(np.float64), base)
        v = rms_norm(v, np.ones(dim), eps, False)
        kk = np.repeat(kk, heads // kv, axis=1)
        v = np.repeat(v, heads // kv, axis=1)
        scores = np.einsum("qhd,khd->hqk", q, kk)
        scores = np.exp(scores - scores.max(-1, keepdims=True))
        scores /= scores.sum(-1, keepdims=True)
        ctx = np.einsum("hqk,khd->qhd", scores, v).reshape(n, heads * dim)
        x = x + rms_norm(clippable(ctx, t, a + "o_proj"), nw("post_attention_layernorm"), eps, False)
        hs = rms_norm(x, nw("pre_feedforward_layernorm"), eps, False)
        mlp = clippable(gelu(clippable(hs, t, lp + "mlp.gate_proj"), tanh) * clippable(hs, t, lp + "mlp.up_proj"), t, lp + "mlp.down_proj")
        x = x + rms_norm(mlp, nw("post_feedforward_layernorm"), eps, False)

    length = n // (k * k)
    kernel = pos // k
    idx = kernel[:, 0] + (cols // k) * kernel[:, 1]
    weights = np.eye(length)[idx] / (k * k)  # [n, length]
    pooled = weights.T @ x * math.sqrt(hidden)
    if vc.get("standardize", False):
        pooled = (pooled - t[p + "std_bias"].astype(np.float64)) * t[p + "std_scale"].astype(np.float64)
    embedded = rms_norm(pooled, np.ones(hidden), eps, False) @ weight(t, "embed_vision.embedding_projection").T
    return pooled, embedded


def target_size(height, width, pp):
    ps, k, tokens = pp.get("patch_size", 16), pp.get("pooling_kernel_size", 3), pp.get("max_soft_tokens", 280)
    budget = tokens * k * k * ps * ps
    scale = math.sqrt(budget / (height * width))
    step = k * ps
    h = int(math.floor(scale * height / step)) * step
    w = int(math.floor(scale * width / step)) * step
    if h == 0 and w == 0:
        raise ValueError("too small")
    if h == 0:
        h, w = step, min(int(math.floor(width / height)) * step, tokens * step)
    elif w == 0:
        h, w = min(int(math.floor(height / width)) * step, tokens * step), step
    if h * w > budget:
        raise ValueError("budget")
    return h, w


def preprocess(path, pp):
    image = Image.open(path).convert("RGB")
    h, w = target_size(image.height, image.width, pp)
    if (w, h) != image.size:
        image = image.resize((w, h), Image.BICUBIC)
    rgb = np.asarray(image, dtype=np.uint8)
    px = (rgb.astype(np.float64) * pp.get("rescale_factor", 1 / 255)).astype(np.float32)
    ps = pp.get("patch_size", 16)
    patches = px.reshape(h // ps, ps, w // ps, ps, 3).transpose(0, 2, 1, 3, 4).reshape(-1, ps * ps * 3)
    return rgb, patches


def main():
    if sys.argv[1] == "preprocess":
        rgb, patches = preprocess(sys.argv[2], json.load(open(sys.argv[3])))
        out = sys.stdout.buffer
        out.write((json.dumps({"width": rgb.shape[1], "height": rgb.shape[0]}) + "\n").encode())
        out.write(rgb.tobytes())
        out.write(patches.astype("<f4").tobytes())
    elif sys.argv[1] == "tower":
        folder, path, rows, cols = sys.argv[2], sys.argv[3], int(sys.argv[4]), int(sys.argv[5])
        patches = np.fromfile(path, dtype="<f4").reshape(rows * cols, -1)
        pooled, embedded = tower(folder, patches, rows, cols)
        out = sys.stdout.buffer
        out.write((json.dumps({"tokens": int(pooled.shape[0])}) + "\n").encode())
        out.write(pooled.astype("<f4").tobytes())
        out.write(embedded.astype("<f4").tobytes())
    elif sys.argv[1] == "forward":
        folder, path = sys.argv[2], sys.argv[3]
        kinds = [[] if g == "-" else [tuple(int(v) for v in x.split("x")) for x in g.split(",")] for g in sys.argv[4:6]]
        tokens = np.array([int(v) for v in sys.argv[6:]])
        cfg = json.load(open(os.path.join(folder, "config.json")))
        patches = np.fromfile(path, dtype="<f4")
        patches = patches.reshape(-1, patches.size // sum(r * c for grids in kinds for r, c in grids))
        row, per_kind = 0, []
        for grids in kinds:
            features = []
            for rows, cols in grids:
                features.append(tower(folder, patches[row:row + rows * cols], rows, cols)[1])
                row += rows * cols
            per_kind.append(np.concatenate(features) if features else np.zeros((0, cfg["text_config"]["hidden_size"])))
        placed = np.zeros((len(tokens), cfg["text_config"]["hidden_size"]))
        where = []
        for key, features in zip(("image_token_id", "video_token_id"), per_kind):
            at = np.nonzero(tokens == cfg.get(key, -1))[0]
            if len(at) != len(features):
                raise SystemExit("%d %s tokens for %d features" % (len(at), key, len(features)))
            placed[at] = features
            where.extend(at)
        where = np.array(sorted(where), dtype=np.int64)
        features = np.concatenate(per_kind)
        logits = gemma4(cfg, load_tensors(folder), tokens, (where, placed[where]))
        out = sys.stdout.buffer
        out.write((json.dumps({"tokens": int(features.shape[0])}) + "\n").encode())
        out.write(features.astype("<f4").tobytes())
        out.write(logits.astype("<f4").tobytes())
    else:
        raise SystemExit("unknown command " + sys.argv[1])


if __name__ == "__main__":
    main()
