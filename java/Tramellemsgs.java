// The Tramelle text banner: shows its messages one after the other, each coming in with its first
// animation, staying for its pause and going out with its second one. Parameters: fps (frames a
// second), cpf (speed: the animations last 2 / cpf seconds), size, font, style, textColor,
// bgColor (six hexadecimal digits), emboss, enter, exit, pause (seconds), and messages, the
// texts separated by "|", each with the changes it makes in braces.

import java.applet.Applet;
import java.awt.Graphics;
import java.awt.Image;
import java.util.ArrayList;
import java.util.List;

public class Tramellemsgs extends Applet implements Runnable {
    private final List<Tramellemessage> messages = new ArrayList<>();
    private volatile Thread runner;
    private int fps = 20;
    private int cpf = 2;
    private int current = 0;
    private String animation = "none";
    private double progress = 1;
    private boolean entering = true;
    private Image buffer;

    private int intParam(String name, int fallback, int least, int most) {
        try {
            String value = getParameter(name);
            return value == null ? fallback : Math.max(least, Math.min(most, Integer.parseInt(value.trim())));
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    @Override
    public void init() {
        fps = intParam("fps", 20, 1, 100);
        cpf = intParam("cpf", 2, 1, 100);
        Tramellemessage base = new Tramellemessage();
        for (String name : new String[] {"size", "font", "style", "textColor", "bgColor", "emboss", "enter", "exit",
                                         "pause"})
            base.set(name, getParameter(name));
        String all = getParameter("messages");
        if (all == null)
            all = "";
        for (String entry : all.split("\\|")) {
            if (entry.trim().isEmpty())
                continue;
            messages.add(Tramellemessage.parse(entry, base));
        }
        if (messages.isEmpty())
            messages.add(base);
        setBackground(base.bgColor);
    }

    @Override
    public void start() {
        runner = new Thread(this, "Tramellemsgs");
        runner.start();
    }

    @Override
    public void stop() {
        runner = null;
    }

    private boolean play(String keyword, boolean in) throws InterruptedException {
        int frames = Math.max(1, fps * 2 / cpf);
        animation = keyword;
        entering = in;
        for (int frame = 0; frame <= frames; ++frame) {
            if (runner != Thread.currentThread())
                return false;
            progress = keyword.equals("none") ? 1 : (double) frame / frames;
            repaint();
            Thread.sleep(1000 / fps);
            if (keyword.equals("none"))
                break;
        }
        return true;
    }

    @Override
    public void run() {
        try {
            while (runner == Thread.currentThread()) {
                Tramellemessage m = messages.get(current);
                if (!play(m.enter, true))
                    return;
                Thread.sleep(m.pause * 1000L);
                if (!play(m.exit, false))
                    return;
                current = (current + 1) % messages.size();
            }
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    @Override
    public void update(Graphics g) {
        paint(g);
    }

    @Override
    public void paint(Graphics g) {
        int width = getSize().width, height = getSize().height;
        if (width <= 0 || height <= 0 || messages.isEmpty())
            return;
        if (buffer == null || buffer.getWidth(null) != width || buffer.getHeight(null) != height)
            buffer = createImage(width, height);
        if (buffer == null)
            return;
        Graphics bg = buffer.getGraphics();
        messages.get(current).draw(bg, width, height, animation, progress, entering);
        bg.dispose();
        g.drawImage(buffer, 0, 0, null);
    }

    @Override
    public String getAppletInfo() {
        return "Tramellemsgs : bandeau de messages animés de Tramelle";
    }
}
