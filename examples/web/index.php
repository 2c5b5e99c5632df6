<?php
/*
 * The demo's gallery, each picture made for its request and sent straight from magickdisplayimage.
 * Run it with PHP's built-in server (scripts/demo web does):
 *
 *   php -d extension=modules/quillet.so -S 127.0.0.1:8080 -t examples/web
 *
 * and open http://127.0.0.1:8080/. Each picture says the size it was made in, so a page can tell
 * whether the browser decoded it whole.
 */
require __DIR__ . '/pictures.php';
?>
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>quillet gallery</title>
<style>
body { font-family: sans-serif; background: #fafafa; margin: 1.5em; }
figure { display: inline-block; margin: .5em; vertical-align: top; }
figcaption { color: #555; margin-top: .5em; font-size: 90%; }
p { color: #555; }
</style>
</head>
<body>
<h1>quillet gallery</h1>
<p>Made from one picture by <code>examples/gallery.php</code>; <code>scripts/demo</code> writes the same pictures to files.</p>
<?php foreach (PICTURES as $name => $picture): ?>
<figure style="width: <?= $picture['width'] ?>px">
  <img src="image.php?name=<?= $name ?>" alt="<?= htmlspecialchars($picture['title']) ?>"
       data-width="<?= $picture['width'] ?>" data-height="<?= $picture['height'] ?>">
  <figcaption><?= htmlspecialchars($picture['title']) ?></figcaption>
</figure>
<?php endforeach ?>
<p>How this browser decoded each picture, against the size it was made in:</p>
<pre id="decoded"></pre>
<script>
// once every picture has loaded (or failed), the page says how each one decoded
window.addEventListener('load', () => {
  document.getElementById('decoded').textContent = [...document.images].map(image =>
    `${image.getAttribute('src')}: ${image.complete && image.naturalWidth > 0 ? 'decoded' : 'NOT DECODED'}, `
    + `${image.naturalWidth}x${image.naturalHeight} made ${image.dataset.width}x${image.dataset.height}`).join('\n');
});
</script>
</body>
</html>
