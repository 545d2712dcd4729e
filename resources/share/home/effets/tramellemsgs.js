/* Tramelle : bandeau de messages animés.
 *
 * Joue dans une page les bandeaux écrits pour l'applet Java "Tramellemsgs" (balise APPLET et ses
 * PARAM), là où le navigateur n'exécute plus les applets : chaque applet du bandeau est remplacée
 * par un dessin (CANVAS) de la même taille qui anime les mêmes messages, avec les mêmes couleurs,
 * polices, animations d'entrée et de sortie et les mêmes pauses.
 *
 * Emploi : placez ce fichier à côté de la page et ajoutez avant </body> :
 *   <script type="text/javascript" src="tramellemsgs.js"></script>
 */
(function () {
  "use strict";

  function intValue(text, fallback, least, most) {
    var n = parseInt(text, 10);
    return isNaN(n) ? fallback : Math.max(least, Math.min(most, n));
  }

  function copy(m) {
    var c = {};
    for (var k in m) c[k] = m[k];
    return c;
  }

  // Sets one parameter by its name; values that cannot be read leave the default.
  function set(m, name, value) {
    if (value === null || value === undefined) return;
    name = String(name).trim().toLowerCase();
    value = String(value).trim();
    if (name === "size") m.size = intValue(value, m.size, 4, 200);
    else if (name === "font") m.font = value;
    else if (name === "style") m.style = value;
    else if (name === "textcolor" && /^[0-9a-f]{6}$/i.test(value)) m.textColor = "#" + value;
    else if (name === "bgcolor" && /^[0-9a-f]{6}$/i.test(value)) m.bgColor = "#" + value;
    else if (name === "emboss") m.emboss = value.toLowerCase() === "true";
    else if (name === "enter") m.enter = value;
    else if (name === "exit") m.exit = value;
    else if (name === "pause") m.pause = intValue(value, m.pause, 0, 3600);
  }

  // "text {name=value} {name=value}": the text and what it changes from base.
  function parse(entry, base) {
    var m = copy(base);
    var brace = entry.indexOf("{");
    m.text = (brace < 0 ? entry : entry.substring(0, brace)).trim();
    var pairs = entry.match(/\{[^}]*\}/g) || [];
    for (var i = 0; i < pairs.length; ++i) {
      var pair = pairs[i].slice(1, -1);
      var eq = pair.indexOf("=");
      if (eq > 0) set(m, pair.substring(0, eq), pair.substring(eq + 1));
    }
    return m;
  }

  function cssFont(m) {
    var family = /^courier$/i.test(m.font) ? "'Courier New', Courier, monospace" : "'Times New Roman', Times, serif";
    var style = /italic/i.test(m.style) ? "italic " : "";
    var weight = /bold/i.test(m.style) ? "bold " : "";
    return style + weight + m.size + "pt " + family;
  }

  // Lighter or darker form of a "#rrggbb" colour.
  function shade(colour, factor) {
    var n = parseInt(colour.slice(1), 16);
    var parts = [(n >> 16) & 255, (n >> 8) & 255, n & 255].map(function (c) {
      return Math.max(0, Math.min(255, Math.round(factor > 1 ? c + (255 - c) * (factor - 1) : c * factor)));
    });
    return "rgb(" + parts.join(",") + ")";
  }

  // One frame of a message: animation under way, progress 0 to 1, entering or going out.
  function draw(ctx, w, h, m, animation, progress, entering) {
    ctx.save();
    ctx.globalAlpha = 1;
    ctx.fillStyle = m.bgColor;
    ctx.fillRect(0, 0, w, h);
    var shown = entering ? progress : 1 - progress;
    var gone = 1 - shown;
    var dx = 0, dy = 0, scale = 1;
    ctx.beginPath();
    switch (animation) {
      case "scrollLeft": dx = entering ? gone * w : -gone * w; break;
      case "scrollRight": dx = entering ? -gone * w : gone * w; break;
      case "scrollUp": dy = entering ? gone * h : -gone * h; break;
      case "scrollDown": dy = entering ? -gone * h : gone * h; break;
      case "wipeLeft": ctx.rect(entering ? w * gone : 0, 0, w * shown, h); ctx.clip(); break;
      case "wipeRight": ctx.rect(entering ? 0 : w * gone, 0, w * shown, h); ctx.clip(); break;
      case "wipeUp": ctx.rect(0, entering ? h * gone : 0, w, h * shown); ctx.clip(); break;
      case "wipeDown": ctx.rect(0, entering ? 0 : h * gone, w, h * shown); ctx.clip(); break;
      case "zoomIn":
      case "zoomOut":
        // Small to full size, or from a large size down to full size, and the way back; a
        // message that is large while out of place fades with it, so that it is gone at the end.
        var growing = (animation === "zoomIn") === entering;
        scale = growing ? Math.max(0.01, shown) : 1 + gone * 3;
        if (!growing) ctx.globalAlpha = shown;
        break;
      case "fade": ctx.globalAlpha = shown; break;
    }
    ctx.translate(w / 2 + dx, h / 2 + dy);
    ctx.scale(scale, scale);
    ctx.font = cssFont(m);
    ctx.textAlign = "center";
    ctx.textBaseline = "middle";
    if (m.emboss) {
      ctx.fillStyle = shade(m.bgColor, 1.6);
      ctx.fillText(m.text, -1, -1);
      ctx.fillStyle = shade(m.bgColor, 0.5);
      ctx.fillText(m.text, 1, 1);
    }
    ctx.fillStyle = m.textColor;
    ctx.fillText(m.text, 0, 0);
    ctx.restore();
  }

  function Banner(applet) {
    var params = {};
    var list = applet.getElementsByTagName("param");
    for (var i = 0; i < list.length; ++i) params[list[i].getAttribute("name").toLowerCase()] = list[i].getAttribute("value");
    var base = { text: "", size: 32, font: "TimesRoman", style: "Default", textColor: "#808080",
                 bgColor: "#FFFFFF", emboss: false, enter: "zoomIn", exit: "fade", pause: 1 };
    ["size", "font", "style", "textColor", "bgColor", "emboss", "enter", "exit", "pause"].forEach(function (name) {
      if (params[name.toLowerCase()] !== undefined) set(base, name, params[name.toLowerCase()]);
    });
    this.fps = intValue(params.fps, 20, 1, 100);
    this.cpf = intValue(params.cpf, 2, 1, 100);
    this.messages = String(params.messages || "").split("|").filter(function (e) {
      return e.trim() !== "";
    }).map(function (e) { return parse(e, base); });
    if (this.messages.length === 0) this.messages.push(base);

    var canvas = document.createElement("canvas");
    canvas.width = intValue(applet.getAttribute("width"), 300, 1, 4000);
    canvas.height = intValue(applet.getAttribute("height"), 150, 1, 4000);
    canvas.className = "tramellemsgs";
    canvas.setAttribute("role", "marquee");
    canvas.setAttribute("aria-label", this.messages.map(function (m) { return m.text; }).join(" \u2014 "));
    applet.parentNode.replaceChild(canvas, applet);
    this.canvas = canvas;
    this.ctx = canvas.getContext("2d");
    this.current = 0;
    this.phase = "enter";
    this.frame = 0;
  }

  Banner.prototype.step = function () {
    var m = this.messages[this.current];
    var frames = Math.max(1, Math.floor(this.fps * 2 / this.cpf));
    var self = this;
    var delay = 1000 / this.fps;
    if (this.phase === "enter" || this.phase === "exit") {
      var entering = this.phase === "enter";
      var animation = entering ? m.enter : m.exit;
      var done = animation === "none" || this.frame >= frames;
      var progress = animation === "none" ? 1 : this.frame / frames;
      draw(this.ctx, this.canvas.width, this.canvas.height, m, animation, progress, entering);
      this.frame++;
      if (done) {
        this.frame = 0;
        if (entering) {
          this.phase = "pause";
          delay = m.pause * 1000;
        } else {
          this.current = (this.current + 1) % this.messages.length;
          this.phase = "enter";
        }
      }
    } else {
      this.phase = "exit";
    }
    this.timer = setTimeout(function () { self.step(); }, delay);
  };

  function start() {
    var applets = document.getElementsByTagName("applet");
    var found = [];
    for (var i = 0; i < applets.length; ++i)
      if (/^tramellemsgs(\.class)?$/i.test(applets[i].getAttribute("code") || "")) found.push(applets[i]);
    window.tramelleBanners = found.map(function (a) {
      var banner = new Banner(a);
      banner.step();
      return banner;
    });
  }

  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", start);
  else start();
})();
